#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "framework/clock/TimeUtil.h"

/// The seconds until `end`, never below 0 and never above `length` when it is known. A countdown reads this, since
/// the clock may have gone back since the task manager last kept the end within its length.
inline int64_t GetSecondsLeft(int64_t end, std::optional<int64_t> length) {
    const int64_t left = std::max<int64_t>(end - TimeUtil::GetCurrentSec2019(), 0);
    return length ? std::min(left, *length) : left;
}

/// Something that falls due on the wall clock. `RealTimeTaskManager` tells it when.
class BaseRealTimeTask {
public:
    virtual ~BaseRealTimeTask() = default;

    virtual void StartNotify() {}
    /// Called once. The task is out of the manager's list by then.
    virtual void EndNotify() {}
    /// Called when `KeepWithinLength` has moved `endTime`, for the owner's record to follow.
    virtual void EndMovedNotify() {}
    /// Seconds past the end: negative while the task is pending.
    virtual float GetRemainTime() const { return static_cast<float>(TimeUtil::GetCurrentSec2019() - endTime); }

    /// A clock set back would leave the end further off than the task can take: it moves to `length` from `now`.
    void KeepWithinLength(int64_t now) {
        if (!length || endTime - now <= *length) return;
        endTime = now + *length;
        EndMovedNotify();
    }

    /// On the clock of `TimeUtil::GetCurrentSec2019`. The owner lowers it to speed the task up.
    int64_t endTime = 0;
    /// The longest that the task can take, in seconds. Unknown, and then no bound, without a table to say.
    std::optional<int64_t> length;
};
