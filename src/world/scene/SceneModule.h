#pragma once

#include "framework/module/Module.h"
#include "world/scene/SceneProcessor.h"

class SceneModule : public Module {
protected:
    void listProcessors() override { RegistProcessor<SceneProcessor>(); }
};
