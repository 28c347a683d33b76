#pragma once

#include "framework/module/ModuleEvent.h"

/// Asks to play a story dialogue, in place of any that is running.
struct MEvent_StoryStart : ModuleEvent {
    int storyID = 0;
};

/// Asks to show the next line of the running story dialogue.
struct MEvent_StoryNext : ModuleEvent {};

/// Asks to end the running story dialogue.
struct MEvent_StorySkip : ModuleEvent {};
