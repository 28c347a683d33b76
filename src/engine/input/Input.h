#pragma once

#include <span>
#include <string_view>

#include "engine/core/Math.h"

/// A touch is listed from its `Began` frame to its `Ended` or `Canceled` frame, and those are never the same frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    /// Stays the same while the finger is down. The left mouse button is a finger too.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Screen pixels from the bottom left.
    Vec2 position{0};
    /// The movement since the last frame.
    Vec2 deltaPosition{0};

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player does in this frame. It changes only between frames.
namespace Input {

/// Oldest first.
std::span<const Touch> Touches();
/// Where the mouse or a finger was last seen.
Vec2 PointerPosition();

/// Notches of the wheel, positive away from the player. What nobody consumes becomes a pinch of two fingers that are
/// both off the screen, so they press nothing.
float WheelDelta();
/// For the UI, whenever the wheel turns over it.
void ConsumeWheel();

bool IsBackPressed();
/// UTF-8, in which '\b' is the backspace key and '\n' the return key.
std::string_view TypedText();

}  // namespace Input
