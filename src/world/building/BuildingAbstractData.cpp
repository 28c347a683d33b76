/*
 * Looks up the config rows for the stored type, level and star, which serve as keys or positions
 * in the tables.
 */
#include "world/building/BuildingAbstractData.h"

#include "engine/core/Log.h"
#include "shell/config/BuildingConfig.h"
#include "shell/config/BuildingLevelConfig.h"
#include "shell/config/BuildingStarConfig.h"

namespace {

template <typename Row>
const Row* LoggedIfMissing(const Row* row, int index) {
    // The number logged is the type, also when it is the level that has no row.
    if (!row) Log::Info("can't find config : {}", index);
    return row;
}

}  // namespace

const BuildingConfigData* BuildingAbstractData::GetCfg() const {
    return LoggedIfMissing(BuildingConfig::Instance().GetBuildingCfg(_sceneName, index), index);
}

const BuildingLevelConfigData* BuildingAbstractData::GetLevelCfg() const {
    return LoggedIfMissing(ElementAt(BuildingLevelConfig::Instance().GetBuildingCfgs(index), level), index);
}

const BuildingStarConfigData* BuildingAbstractData::GetStarCfg() const {
    // Past the last star this gives null without a log entry.
    return ElementAt(BuildingStarConfig::Instance().GetBuildingCfgs(index), star);
}
