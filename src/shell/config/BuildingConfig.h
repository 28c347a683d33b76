#pragma once

#include "shell/config/BaseConfig.h"

/// One attraction type of one scene.
struct BuildingConfigData {
    /// Also the `buildingId` of its level and star rows.
    int index = 0;
    std::string buildingName;
    /// The size of slot that it needs.
    std::string size;
    /// The scene.
    std::string map;
    /// Per visitor.
    double basePrice = 0;
    double baseRepute = 0;
    int basePeople = 0;
    /// Seconds of a show, and the seconds that a fever adds.
    float basePlayTime = 0;
    float baseHappyTime = 0;
    double unlockCost = 0;
    /// Its place in the catalogue.
    int unlockSort = 0;
    /// The model, in the scene's building folder.
    std::string resName;
    std::string describe;
    std::string clickSfx;

    void MapJson(JsonMapper& json) {
        JSON_FIELDS(json, index, buildingName, size, map, basePrice, baseRepute, basePeople, basePlayTime,
                    baseHappyTime, unlockCost, unlockSort, resName, describe, clickSfx);
    }
};

class BuildingConfig : public BaseConfig<BuildingConfig, BuildingConfigData> {
public:
    BuildingConfig() : BaseConfig("building") {}

    const BuildingConfigData* GetBuildingCfg(std::string_view sceneName, int index) const;
    /// By `unlockSort`.
    const Records& GetBuildingCfgs(std::string_view sceneName) const {
        return ValueOrEmpty(sortBuildingsCfgMap, sceneName);
    }

    Index<std::string, Records> sortBuildingsCfgMap;

private:
    void InitConfig() override;

    Index<std::string, Index<int, BuildingConfigData>> _buildingCfgMap;
};
