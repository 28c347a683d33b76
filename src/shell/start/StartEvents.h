#pragma once

#include "framework/module/ModuleEvent.h"

/// Asks to show the start page.
struct MEvent_StartEnterMenu : ModuleEvent {};

/// Asks to load all configuration tables.
struct MEvent_StartInitConfig : ModuleEvent {};

/// The start-up time check is done.
struct MEvent_StartCheckTime : ModuleEvent {};

/// The park scene is loaded and set up.
struct MEvent_StartEnterGameScene : ModuleEvent {};

/// Asks to close the start loading screen.
struct MEvent_StartLoadingUIClose : ModuleEvent {};

/// The start loading screen has finished closing.
struct MEvent_StartLoadingCloseOver : ModuleEvent {};
