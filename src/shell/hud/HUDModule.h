#pragma once

#include "framework/module/Module.h"
#include "shell/hud/HUDProcessor.h"

/// The permanent view over the park.
class HUDModule : public Module {
protected:
    void listProcessors() override { RegistProcessor<HUDProcessor>(); }
};
