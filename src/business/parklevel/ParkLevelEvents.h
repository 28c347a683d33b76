#pragma once

#include "framework/module/ModuleEvent.h"

/// The current scene reached a higher park level.
struct MEvent_ParkLevelUp : ModuleEvent {};

/// Asks to close the park level-up pop-up.
struct MEvent_ParkLevelUpClose : ModuleEvent {};

/// The park level-up pop-up was removed and the next level check ran.
struct MEvent_ParkLevelUpClosed : ModuleEvent {};
