/*
 * Answers questions about star ranks from two sources: the star table, indexed by rank, and the
 * record's `starUpTime`. It stores nothing, so each answer reflects the record at the time of the
 * call.
 */
#include "world/building/upgrade/StarResearch.h"

#include <cmath>

#include "business/parklevel/ParkLevelManager.h"
#include "framework/clock/BaseRealTimeTask.h"
#include "shell/config/BuildingStarConfig.h"
#include "shell/config/UnlockConfig.h"
#include "shell/ui/widgets/StarRow.h"
#include "world/building/BuildingAbstractData.h"

bool StarResearch::RequireUnlocked() {
    return ParkLevelManager::Instance().RequireFunc(UnlockConfig::FUNC_STAR_UP);
}

const BuildingStarConfigData* StarResearch::GetNextStar(const BuildingAbstractData& building) {
    // The row of a star lies at its own index, so an attraction with 2 stars looks at index 3.
    return ElementAt(BuildingStarConfig::Instance().GetBuildingCfgs(building.index), building.star + 1);
}

int64_t StarResearch::GetDuration(const BuildingStarConfigData& star) {
    // Rounds to the nearest whole second, not down: 89.6 becomes 90.
    return std::llrint(star.costTime);
}

bool StarResearch::IsRunning(const BuildingAbstractData& building) {
    return building.starUpTime != BuildingAbstractData::kNoResearch;
}

std::optional<int64_t> StarResearch::GetLongest(const BuildingAbstractData& building) {
    const BuildingStarConfigData* next = GetNextStar(building);
    return next ? std::optional(GetDuration(*next)) : std::nullopt;
}

int64_t StarResearch::GetSecondsLeft(const BuildingAbstractData& building) {
    // The leading `::` picks the shared countdown function. Without it the name would mean this
    // function, which does not take these arguments.
    return ::GetSecondsLeft(building.starUpTime, GetLongest(building));
}

void StarResearch::ShowStars(StarRow& row, const BuildingAbstractData* building) {
    row.GetNode().SetActive(building);
    if (!building) return;
    const auto& ranks = BuildingStarConfig::Instance().GetBuildingCfgs(building->index);
    // Rank 0 has a row too, so six rows make five places.
    row.SetStars(building->star, static_cast<int>(ranks.size()) - 1);
}
