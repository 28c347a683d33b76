/*
 * Turns the time since the last tick into a whole number of due ticks.
 */
#include "framework/timer/FrameInterval.h"

#include "engine/core/Time.h"

namespace {

// In ticks: when this many or more are due, one is given instead of a long burst.
constexpr float kFillLimit = 100;

}  // namespace

void FrameInterval::Restart() {
    _lastTime = Time::SinceStartup();
}

int FrameInterval::TakeDueTicks(bool fillFrame) {
    const auto elapsed = static_cast<float>(Time::SinceStartup() - _lastTime);
    if (elapsed <= 0) return 0;
    // With a 60 ms interval, 0.15 s gives 2.5: two ticks with fillFrame, one without.
    const float due = elapsed * 1000 / _interval;
    if (due < 1) return 0;
    Restart();
    return fillFrame && due < kFillLimit ? static_cast<int>(due) : 1;
}
