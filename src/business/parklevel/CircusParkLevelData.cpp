/*
 * Turns a row of the level table into live condition objects and tells whether all of them are
 * met.
 */
#include "business/parklevel/CircusParkLevelData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "progression/achievement/AchievementFactory.h"
#include "shell/config/ParkLevelConfig.h"

CircusParkLevelData::CircusParkLevelData(const ParkLevelConfigData& row, const AchievementFactory& factory)
    : cfg(&row) {
    for (const auto& condition : row.GetConditions()) {
        if (auto showData = factory.CreateShowData(row.map, condition)) {
            showDatas.push_back(std::move(showData));
        } else {
            // `front()` is undefined on an empty list, hence the test before the name is logged.
            Log::Info("condition return null : {}in level {}", condition.empty() ? "" : condition.front(), row.index);
        }
    }
}

bool CircusParkLevelData::IsLevelUp() const {
    // `all_of` is true for an empty list, so a level left without conditions counts as met.
    return std::ranges::all_of(showDatas, &AchievementShowData::HasReward);
}
