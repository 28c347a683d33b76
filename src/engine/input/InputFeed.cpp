/*
 * Turns queued player actions into one consistent picture per frame. `BeginFrame` ages the
 * fingers, applies events in order until one has to wait, and copies the result for `Input` to
 * read. The wheel pinch adds its fingers to that copy alone, so they never mix with the real ones.
 */
#include "engine/input/InputFeed.h"

#include <algorithm>
#include <utility>

#include "engine/Application.h"

namespace {

constexpr float kPinchPixelsPerNotch = 160;

}  // namespace

InputFeed& InputFeed::Instance() {
    return AppLocal<InputFeed>();
}

void InputFeed::CancelTouches() {
    _queue.clear();
    // Each finger still gets its final event, while presses not yet shown vanish with the queue.
    for (const Touch& finger : _fingers) _queue.push_back({finger.fingerId, TouchPhase::Canceled, finger.position});
}

bool InputFeed::IsIdle() const {
    // A wheel turn on show still counts, since it may become a pinch in the next frame.
    return _queue.empty() && _frame.touches.empty() && _pinch.IsIdle() && _backPresses == 0 && _nextKeys.text.empty() &&
           _nextKeys.wheel == 0 && _frame.keys.wheel == 0;
}

void InputFeed::BeginFrame() {
    // Must come before the keys are replaced: these are the notches that nobody consumed during
    // the last frame.
    _pinch.Add(_frame.keys.wheel * kPinchPixelsPerNotch);
    _frame.keys = std::exchange(_nextKeys, {});
    _frame.keys.back = _backPresses > 0;
    // Shows one press per frame, so two quick ones are seen in two frames.
    if (_frame.keys.back) --_backPresses;

    const bool fingerJustLeft = std::ranges::any_of(_frame.touches, &Touch::IsLifted);
    std::erase_if(_fingers, [](const Touch& finger) { return finger.IsLifted(); });
    // Leaving out the last field resets the movement to zero.
    for (Touch& finger : _fingers) finger = {finger.fingerId, TouchPhase::Stationary, finger.position};
    while (!_queue.empty() && Apply(_queue.front(), fingerJustLeft)) _queue.pop_front();

    _frame.touches = _fingers;
    _pinch.Advance(_frame.touches);
}

bool InputFeed::Apply(const Touch& event, bool fingerJustLeft) {
    const auto finger = std::ranges::find(_fingers, event.fingerId, &Touch::fingerId);
    if (finger == _fingers.end()) {
        if (event.phase == TouchPhase::Began) {
            // A gesture ends in a frame without touches, so two quick taps need one between them.
            if (fingerJustLeft) return false;
            _fingers.push_back(event);
        }
    } else {
        // One finger's press and release need separate frames, and so do its release and next
        // press. The waiting event also holds back those behind it, which keeps their order.
        if (finger->phase == TouchPhase::Began || finger->IsLifted()) return false;
        // Several moves in one frame add up: from x = 10 to 14 and then 20 gives a movement of 10.
        finger->deltaPosition += event.position - finger->position;
        finger->position = event.position;
        finger->phase = event.IsLifted() ? event.phase : TouchPhase::Moved;
    }
    _frame.pointer = event.position;
    return true;
}
