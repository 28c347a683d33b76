#pragma once

#include "framework/module/ModuleEvent.h"

/// Asks to create the HUD.
struct MEvent_HUDCreate : ModuleEvent {};

/// Marks the HUD as out of date. It is refreshed once, in its next frame.
struct MEvent_HUDRefresh : ModuleEvent {};

/// Asks to remove the HUD.
struct MEvent_HUDRemove : ModuleEvent {};

/// The player switched the language.
struct MEvent_HUDSwitchLanguage : ModuleEvent {};
