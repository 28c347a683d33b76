/*
 * Spreads a requested distance over several frames as two made-up fingers that press, wait, move
 * and lift. `Add` may extend the distance while the pinch is running.
 */
#include "engine/input/WheelPinch.h"

#include <cmath>

namespace {

constexpr int kLeftFinger = 100;
constexpr int kRightFinger = 101;
constexpr float kOffScreen = 100000;
/// Whoever follows a pinch takes one frame to notice the fingers and another to measure their distance.
constexpr int kStillFrames = 2;
constexpr float kSharePerFrame = 0.25f;
constexpr float kLastStep = 4;

}  // namespace

void WheelPinch::Advance(std::vector<Touch>& touches) {
    // A real finger drops the rest of the distance, so a running pinch lifts its fingers in this
    // same frame.
    if (!touches.empty()) _remaining = 0;
    if (IsIdle()) return;

    TouchPhase phase = _frames == 0 ? TouchPhase::Began : TouchPhase::Stationary;
    float step = 0;
    if (_remaining == 0) {
        phase = TouchPhase::Ended;
    } else if (_frames >= kStillFrames) {
        phase = TouchPhase::Moved;
        // With 160 pixels left the step is 40, then 30. Beyond the last step a quarter rounds to
        // at least 1, so it never stalls, and taking the whole remainder lands on exactly 0, which
        // the test for the end needs.
        step = std::abs(_remaining) <= kLastStep ? _remaining : std::round(_remaining * kSharePerFrame);
    }
    _remaining -= step;
    _spread += step;
    ++_frames;

    const Vec2 position(kOffScreen + _spread / 2, 0);
    const Vec2 movement(step / 2, 0);
    touches.push_back({kLeftFinger, phase, -position, -movement});
    touches.push_back({kRightFinger, phase, position, movement});
    if (phase == TouchPhase::Ended) *this = {};
}
