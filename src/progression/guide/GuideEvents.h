#pragma once

#include "framework/module/ModuleEvent.h"

/// The running tutorial step finished: build the next step.
struct MEvent_GuideStepGoNext : ModuleEvent {};

/// Asks to leave the current tutorial group for its next group.
struct MEvent_GuideStepNextGroup : ModuleEvent {};

/// Asks to show the tutorial mask.
struct MEvent_GuideUIMaskOpen : ModuleEvent {};

/// Asks to hide the tutorial mask.
struct MEvent_GuideUIMaskClose : ModuleEvent {};

/// Asks to show the tutorial dialogue of the running step.
struct MEvent_GuideUITalkOpen : ModuleEvent {};

/// Asks to hide the tutorial dialogue.
struct MEvent_GuideUITalkClose : ModuleEvent {};
