#pragma once

#include "progression/achievement/AchievementShowData.h"

class AchievementFactory;
class ParkLevelConfigData;

/// One park level, with the live progress of its conditions.
struct CircusParkLevelData {
    /// A faulty condition is logged and left out.
    CircusParkLevelData(const ParkLevelConfigData& row, const AchievementFactory& factory);

    bool IsLevelUp() const;

    const ParkLevelConfigData* cfg;
    AchievementList showDatas;
};
