#pragma once

#include "shell/config/BaseConfig.h"

/// One park.
struct SceneConfigData {
    /// Also the folder of its resources.
    std::string name;
    /// The lowest is where a new game starts.
    int unlockSort = 0;
    double startMoney = 0;
    double startRepute = 0;
    std::string bgmName;

    void MapJson(JsonMapper& json) { JSON_FIELDS(json, name, unlockSort, startMoney, startRepute, bgmName); }
};

class SceneConfig : public BaseConfig<SceneConfig, SceneConfigData> {
public:
    SceneConfig() : BaseConfig("map") {}

    bool HasScene(std::string_view sceneName) const { return _srcMap.contains(sceneName); }
    /// Throws for an unknown name.
    const SceneConfigData& GetScene(std::string_view sceneName) const;
    /// Throws when the table is empty.
    const SceneConfigData& GetDefaultScene() const;

    /// By `unlockSort`.
    Records sceneList;

private:
    void InitConfig() override;

    Index<std::string, SceneConfigData> _srcMap;
};
