#pragma once

#include "shell/config/BaseConfig.h"

/// One star rank of one attraction type. Its values come on top of the base values.
struct BuildingStarConfigData {
    int buildingId = 0;
    int star = 0;
    double cost = 0;
    double enterPrice = 0;
    double enterRepute = 0;
    int people = 0;
    float playTime = 0;
    float happyTime = 0;
    /// Seconds of research.
    float costTime = 0;

    void MapJson(JsonMapper& json) {
        JSON_FIELDS(json, buildingId, star, cost, enterPrice, enterRepute, people, playTime, happyTime, costTime);
    }
};

class BuildingStarConfig : public BaseConfig<BuildingStarConfig, BuildingStarConfigData> {
public:
    BuildingStarConfig() : BaseConfig("building_star") {}

    /// A row's position is its star. Row 0 stands for no star yet.
    const Records& GetBuildingCfgs(int buildingId) const { return ValueOrEmpty(_buildingStarCfgMap, buildingId); }

private:
    void InitConfig() override {
        _buildingStarCfgMap = GroupedBy(&BuildingStarConfigData::buildingId, &BuildingStarConfigData::star);
    }

    Index<int, Records> _buildingStarCfgMap;
};
