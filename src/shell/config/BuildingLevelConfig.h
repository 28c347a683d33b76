#pragma once

#include "shell/config/BaseConfig.h"

/// One level of one attraction type.
struct BuildingLevelConfigData {
    int buildingId = 0;
    int level = 0;
    /// The grade of its badge and material.
    int quality = 0;
    double cost = 0;
    /// Per visitor, on top of the base values.
    double enterPrice = 0;
    double enterRepute = 0;
    /// The milestone bonuses that the level-up window shows.
    double exEnPrice = 0;
    double exEnRepute = 0;
    float exPlayTime = 0;

    void MapJson(JsonMapper& json) {
        JSON_FIELDS(json, buildingId, level, quality, cost, enterPrice, enterRepute, exEnPrice, exEnRepute, exPlayTime);
    }
};

class BuildingLevelConfig : public BaseConfig<BuildingLevelConfig, BuildingLevelConfigData> {
public:
    BuildingLevelConfig() : BaseConfig("building_level") {}

    /// A row's position is its level.
    const Records& GetBuildingCfgs(int buildingId) const { return ValueOrEmpty(_buildingLevelCfgMap, buildingId); }

private:
    void InitConfig() override {
        _buildingLevelCfgMap = GroupedBy(&BuildingLevelConfigData::buildingId, &BuildingLevelConfigData::level);
    }

    Index<int, Records> _buildingLevelCfgMap;
};
