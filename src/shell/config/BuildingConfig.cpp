/*
 * Keeps two views of the attractions: by scene and index for single lookups, and by scene in
 * unlock order for lists.
 */
#include "shell/config/BuildingConfig.h"

const BuildingConfigData* BuildingConfig::GetBuildingCfg(std::string_view sceneName, int index) const {
    // An unknown scene yields an empty map, so the result is null just as for an unknown index.
    return FindValue(ValueOrEmpty(_buildingCfgMap, sceneName), index);
}

void BuildingConfig::InitConfig() {
    for (const auto& record : _rawConfig) {
        // An index may recur in another scene, but not within one.
        if (!_buildingCfgMap[record.map].emplace(record.index, record).second) Reject(record, "repeats index");
    }
    sortBuildingsCfgMap = GroupedBy(&BuildingConfigData::map, &BuildingConfigData::unlockSort);
}
