#pragma once

#include <map>

#include "progression/achievement/AchievementShowData.h"

/// Brings conditions up to date when progress is reported.
class AchievementChecker {
public:
    /// Refreshes the list's conditions of that type, and tells whether one of them has been met just now.
    using AchievementCheckFunc = bool (*)(AchievementType, const AchievementList&, const AchievementTrigger&);

    AchievementChecker();

    /// The one call through which the game reports progress, to the achievements and then to the park levels:
    ///
    ///     AchievementChecker::CheckHandleTrigger({AchievementType::SlotUnlock}, {.sceneName = sceneName});
    static void CheckHandleTrigger(AchievementTypes achievementTypes, const AchievementTrigger& trigger = {});

    /// Null for an unknown type, which is logged.
    AchievementCheckFunc FindCheck(AchievementType type) const;

    std::map<AchievementType, AchievementCheckFunc> handleTypeRefreshMap;
};
