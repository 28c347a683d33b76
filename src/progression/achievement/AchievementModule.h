#pragma once

#include "business/parklevel/AchievementParkProcessor.h"
#include "framework/module/Module.h"
#include "progression/achievement/AchievementProcessor.h"

/// The two ladders of conditions: achievements and park levels.
class AchievementModule : public Module {
protected:
    void listProcessors() override {
        RegistProcessor<AchievementProcessor>();
        RegistProcessor<AchievementParkProcessor>();
    }
};
