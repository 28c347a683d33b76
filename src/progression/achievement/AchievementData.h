#pragma once

#include "framework/collections/OrderedMap.h"
#include "framework/json/JsonMapper.h"
#include "framework/singleton/MonoSingleton.h"

/// The saved form of `AchievementData`.
struct AchievementSaveData {
    bool achieveShowInHUD = false;
    OrderedMap<int, int> achievementMap;

    void MapJson(JsonMapper& json) { JSON_FIELDS(json, achieveShowInHUD, achievementMap); }
};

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
