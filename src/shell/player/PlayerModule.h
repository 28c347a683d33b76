/*
 * Hooks the player's record into the module system through one processor.
 */
#pragma once

#include "framework/module/Module.h"
#include "shell/player/PlayerProcessor.h"

class PlayerModule : public Module {
protected:
    void listProcessors() override { RegistProcessor<PlayerProcessor>(); }
};
