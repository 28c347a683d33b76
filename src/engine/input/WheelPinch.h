#pragma once

#include <vector>

#include "engine/input/Input.h"

/// Plays a pinch with two fingers of its own, far to the left and right of the screen, easing out as it goes.
class WheelPinch {
public:
    /// Positive moves the fingers apart.
    void Add(float pixels) { _remaining += pixels; }
    bool IsIdle() const { return _remaining == 0 && _frames == 0; }
    /// Adds its fingers to this frame's touches. It gives way to any finger that is there already.
    void Advance(std::vector<Touch>& touches);

private:
    float _remaining = 0;
    float _spread = 0;
    /// For how long the fingers have been down.
    int _frames = 0;
};
