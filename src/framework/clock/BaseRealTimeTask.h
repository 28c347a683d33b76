#pragma once

#include <cstdint>

#include "framework/clock/TimeUtil.h"

/// Something that falls due on the wall clock. `RealTimeTaskManager` tells it when.
class BaseRealTimeTask {
public:
    virtual ~BaseRealTimeTask() = default;

    virtual void StartNotify() {}
    /// Called once. The task is out of the manager's list by then.
    virtual void EndNotify() {}
    /// Seconds past the end: negative while the task is pending.
    virtual float GetRemainTime() const { return static_cast<float>(TimeUtil::GetCurrentSec2019() - endTime); }

    /// On the clock of `TimeUtil::GetCurrentSec2019`. The owner lowers it to speed the task up.
    int64_t endTime = 0;
};
