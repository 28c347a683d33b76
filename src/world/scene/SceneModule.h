#pragma once

#include "framework/module/Module.h"
#include "world/satisfaction/SceneSatisfactionProcessor.h"
#include "world/scene/SceneCenterProcessor.h"
#include "world/scene/SceneProcessor.h"

/// The park itself: its record, its scene and its mood.
class SceneModule : public Module {
protected:
    void listProcessors() override {
        RegistProcessor<SceneProcessor>();
        RegistProcessor<SceneCenterProcessor>();
        RegistProcessor<SceneSatisfactionProcessor>();
    }
};
