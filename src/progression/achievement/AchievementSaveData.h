#pragma once

#include "framework/collections/OrderedMap.h"
#include "framework/json/JsonMapper.h"

/// The "Achievement" record of the save.
struct AchievementSaveData {
    bool achieveShowInHUD = false;
    /// The index of each claimed achievement, with the value 1.
    OrderedMap<int, int> achievementMap;

    void MapJson(JsonMapper& json) { JSON_FIELDS(json, achieveShowInHUD, achievementMap); }
};
