#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "progression/achievement/AchievementType.h"

class AchievementConfigData;
struct AchievementConditionConfigData;

/// One condition of an achievement or a park level, with its live progress. Its list owns it; views hold a `Ref`.
struct AchievementShowData : Object {
    bool HasReward() const { return progressCount >= progressMaxCount; }
    AchievementType GetType() const;
    /// The progress that the scene's and the player's records show now.
    double MeasureProgress() const;

    /// In the language of the time when it was made.
    std::string name;
    double progressCount = 0;
    double progressMaxCount = 0;
    std::string sceneName;
    const AchievementConditionConfigData* cfg = nullptr;
    /// The type and its arguments, in the table's row.
    std::span<const std::string> arguments;
    /// The attraction or campaign that the condition is about, if any.
    int subjectId = 0;
    /// Null for a condition of a park level.
    const AchievementConfigData* achievementCfg = nullptr;
};

using AchievementList = std::vector<std::unique_ptr<AchievementShowData>>;
