/*
 * Copies the live state from and to `saveData`, which lacks later changes until `Flush` has run.
 */
#include "progression/achievement/AchievementData.h"

void AchievementData::Init() {
    achieveShowInHUD = saveData.achieveShowInHUD;
    achievementMap = saveData.achievementMap;
}

void AchievementData::InitNew() {
    achieveShowInHUD = true;
    achievementMap.clear();
}

void AchievementData::Flush() {
    saveData = {.achieveShowInHUD = achieveShowInHUD, .achievementMap = achievementMap};
}
