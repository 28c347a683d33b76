#pragma once

#include <set>

#include "shell/config/BaseConfig.h"

/// One park level of one scene.
class ParkLevelConfigData {
public:
    /// Each is the condition type followed by its arguments.
    using Conditions = std::vector<std::vector<std::string>>;

    int index = 0;
    int level = 0;
    /// The scene.
    std::string map;
    /// "type:argument:argument,type:argument"
    std::string condition;
    /// Function ids with commas between them. Loading moves them to `unlockFuncs`.
    std::string unlock;
    std::vector<std::string> unlockFuncs;

    void MapJson(JsonMapper& json) { JSON_FIELDS(json, index, level, map, condition, unlock); }
    const Conditions& GetConditions() const { return _conditions; }
    void SetConditions(Conditions conditions) { _conditions = std::move(conditions); }

private:
    Conditions _conditions;
};

class ParkLevelConfig : public BaseConfig<ParkLevelConfig, ParkLevelConfigData> {
public:
    ParkLevelConfig() : BaseConfig("park_level") {}

    /// By level.
    const Records& GetSceneCfgs(std::string_view sceneName) const { return ValueOrEmpty(_scene2CfgsMap, sceneName); }
    /// Whether some level of the scene unlocks that function.
    bool HasUnlockItem(std::string_view sceneName, std::string_view funcIndex) const;

private:
    void InitConfig() override;

    Index<std::string, Records> _scene2CfgsMap;
    Index<std::string, std::set<std::string, std::less<>>> _scene2Unlock;
};
