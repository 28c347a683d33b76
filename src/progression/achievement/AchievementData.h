#pragma once

#include "framework/collections/OrderedMap.h"
#include "framework/singleton/MonoSingleton.h"
#include "progression/achievement/AchievementSaveData.h"

/// Which achievements have been claimed. Progress is not kept here: it follows from the other records.
class AchievementData : public MonoSingleton<AchievementData> {
public:
    /// Takes the state from `saveData`.
    void Init();
    void InitNew();
    /// Puts the state into `saveData`.
    void Flush();

    bool IsClaimed(int index) const { return achievementMap.contains(index); }

    AchievementSaveData saveData;
    bool achieveShowInHUD = true;
    /// The index of each claimed achievement, to 1.
    OrderedMap<int, int> achievementMap;
};
