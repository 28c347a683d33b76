#pragma once

#include "engine/core/Math.h"

enum class AnimatedProperty { Alpha, Color, Fill };

/// A component with properties that clips can drive.
class Animatable {
public:
    /// A number comes in `value.x`. Returns false for a property that this component lacks.
    virtual bool Animate(AnimatedProperty property, Vec4 value) = 0;

protected:
    ~Animatable() = default;
};
