#pragma once

#include "framework/clock/TimeUtil.h"

/// For polls and cool-downs on the shared real time. Once more than `seconds` have passed since `start`, it moves
/// `start` to now and returns true.
inline bool RestartIfOver(float& start, float seconds) {
    const float now = TimeUtil::shareRealTimeSincePlay();
    if (now - start <= seconds) return false;
    start = now;
    return true;
}
