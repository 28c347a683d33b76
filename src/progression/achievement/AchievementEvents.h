#pragma once

#include "framework/module/ModuleEvent.h"

struct AchievementShowData;

/// Asks to open the achievement window.
struct MEvent_AchievementUIOpen : ModuleEvent {};

/// Asks to claim the reward of a completed achievement.
struct MEvent_AchievementGet : ModuleEvent {
    AchievementShowData* showData = nullptr;
};

/// Achievement progress or the achievement list changed.
struct MEvent_AchievementUpdate : ModuleEvent {};

/// Asks to close the achievement window.
struct MEvent_AchievementUIClose : ModuleEvent {};
