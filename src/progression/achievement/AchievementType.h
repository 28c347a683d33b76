#pragma once

#include <initializer_list>
#include <string_view>

/// What a condition of an achievement or a park level measures. The numbers are those of the tables.
enum class AchievementType {
    TotalCash = 1,
    TotalRepute = 3,
    BuildingUnlock = 5,
    SlotUnlock = 6,
    TotalPeople = 7,
    TotalClickHall = 8,
    FeverTimes = 9,
    ClickTipTimes = 10,
    BuildingLevelUp = 12,
    BuildingStarUp = 13,
    DevLevelUp = 14,
    PublicTimes = 15,
    HistorySatisfaction = 16,
    /// How many slots hold one attraction at the same time.
    BuildingAtTime = 18,
};

using AchievementTypes = std::initializer_list<AchievementType>;

/// What a report of progress carries. All other figures are read from the records.
struct AchievementTrigger {
    /// Empty for `FeverTimes` and `ClickTipTimes`, which belong to the player.
    std::string_view sceneName;
    /// For `BuildingStarUp`.
    int buildingId = 0;
    /// For `DevLevelUp`.
    std::string_view devType;
    /// The star or level that a research gives. It is reported when the research starts, and again when it ends.
    int level = 0;
};
