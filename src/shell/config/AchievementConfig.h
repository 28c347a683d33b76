/*
 * Holds the achievements and finds them by number or by scene. The JSON gives the raw argument
 * string, and `InitConfig` derives the type and the parts from it before it copies the records
 * into both indexes. A change to a record in one index therefore does not reach the other.
 */
#pragma once

#include "shell/config/BaseConfig.h"
#include "world/building/BuildingCurrency.h"

/// One achievement.
class AchievementConfigData {
public:
    int index = 0;
    // Position within the scene's list. Records with equal values stay in file order.
    int sort = 0;
    /// "type:argument:argument". Loading moves it to `type` and `GetArguments`.
    std::string arguments;
    /// The currency of the reward.
    int style = 0;
    int reward = 0;
    /// The scene.
    std::string map;
    std::string icon;
    // Not a JSON field: it stays 0 until `InitConfig` reads it from the first part of `arguments`.
    int type = 0;

    void MapJson(JsonMapper& json) { JSON_FIELDS(json, index, sort, arguments, style, reward, map, icon); }
    /// The condition type followed by its arguments.
    const std::vector<std::string>& GetArguments() const { return _arguments; }
    void SetArguments(std::vector<std::string> parts) { _arguments = std::move(parts); }

private:
    // The type is at position 0, so the condition's own arguments start at 1.
    std::vector<std::string> _arguments;
};

class AchievementConfig : public BaseConfig<AchievementConfig, AchievementConfigData> {
public:
    static constexpr int STYLE_DIAMOND = 1;
    /// Park money.
    static constexpr int STYLE_CASH = 2;
    static constexpr const char* DEFAULT_ICON = "UI/RawRes/atlas_achieve/achieve_building";

    AchievementConfig() : BaseConfig("achievement") {}

    /// By `sort`.
    const Records& GetAchievementCfgs(std::string_view sceneName) const {
        return ValueOrEmpty(_scene2CfgsMap, sceneName);
    }
    const AchievementConfigData* GetAchievementCfg(int index) const { return FindValue(cfgMap, index); }
    static BuildingCurrency GetCurrencyEnum(int style);

    Index<int, AchievementConfigData> cfgMap;

private:
    void InitConfig() override;

    Index<std::string, Records> _scene2CfgsMap;
};
