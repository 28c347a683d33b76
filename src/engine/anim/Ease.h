#pragma once

#include <string_view>

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InQuart,
    InExpo,
    InOutCirc,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
    /// Holds the start value until the end.
    Step,
};

/// Maps progress from 0 to 1 onto the curve, which also runs from exactly 0 to exactly 1.
float Evaluate(Ease ease, float progress);

/// In templates, an easing is written as its name: "OutBack".
void ParseValue(std::string_view text, Ease& value);
