#pragma once

#include "business/circus/CircusEvents.h"
#include "business/circus/UICircusIdle.h"
#include "framework/module/Processor.h"
#include "shell/ui/PopUpWindow.h"

/// Counts what the current scene earned while the player was away, and runs the pop-up that pays it.
class CircusIdleProcessor : public Processor {
public:
    static constexpr const char* UI_IDLE_PATH = "UI/circus/idle/UIIdleReward";

protected:
    EventRoutes listenModuleEvents() override;
    void OnPause(bool paused) override;

private:
    void CheckIdle();
    void ChooseReward(const MEvent_CircusIdleGetReward& event);
    void Collect(IdleGetRewardType choice, int multiple);

    PopUpWindow<UICircusIdle> _uiIdle{UI_IDLE_PATH};
    /// Shared real time.
    float _lastPauseTime = -1;
    /// A skipped video's reward stays queued, and is void once the money has been collected.
    int _collectionCount = 0;
};
