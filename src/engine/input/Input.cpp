/*
 * Gives game code its view of the frame held by `InputFeed`. The touches and the text are views
 * into that frame, so they must not be kept past the next `BeginFrame`.
 */
#include "engine/input/Input.h"

#include "engine/input/InputFeed.h"

namespace Input {

std::span<const Touch> Touches() {
    return InputFeed::Instance().GetFrame().touches;
}

Vec2 PointerPosition() {
    return InputFeed::Instance().GetFrame().pointer;
}

float WheelDelta() {
    return InputFeed::Instance().GetFrame().keys.wheel;
}

void ConsumeWheel() {
    // The next `BeginFrame` turns whatever is left here into a pinch.
    InputFeed::Instance().GetFrame().keys.wheel = 0;
}

bool IsBackPressed() {
    return InputFeed::Instance().GetFrame().keys.back;
}

std::string_view TypedText() {
    return InputFeed::Instance().GetFrame().keys.text;
}

}  // namespace Input
