#pragma once

#include "framework/module/Module.h"
#include "progression/story/StoryProcessor.h"

/// The dialogues that follow the matches.
class StoryModule : public Module {
protected:
    void listProcessors() override { RegistProcessor<StoryProcessor>(); }
};
