/*
 * Holds the easing curves and looks them up by enum value or by name. Most are written only in
 * their "in" form, and the templates Out and InOut derive the others from it. Evaluate and
 * ParseValue both index the same table, so its order has to match the enum.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return Quad(Quad(t));
}
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}
// Dips below 0 at first, so Out<Back> overshoots 1 before it settles.
float Back(float t) {
    return t * t * (2.70158f * t - 1.70158f);
}
float Elastic(float t) {
    return -Expo(t) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3);
}

// Four parabolas that meet at height 1, where x is 1, 2 and 2.5.
float OutBounce(float t) {
    const float x = t * 2.75f;
    if (x < 1) return Quad(x);
    if (x < 2) return Quad(x - 1.5f) + 0.75f;
    if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
    return Quad(x - 2.625f) + 0.984375f;
}

// Turns the curve by half a turn: Out<Quad>(0.25) is 1 - 0.75 * 0.75 = 0.4375.
template <auto In>
float Out(float t) {
    return 1 - In(1 - t);
}

// Quad gives 0.125 at 0.25 and 0.875 at 0.75.
template <auto In>
float InOut(float t) {
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct Curve {
    std::string_view name;
    float (*evaluate)(float);
};

/// In the order of `Ease`.
constexpr std::array<Curve, 17> kCurves{{
    {"Linear", [](float t) { return t; }},
    {"InSine", Sine},
    {"OutSine", Out<Sine>},
    {"InOutSine", InOut<Sine>},
    {"InQuad", Quad},
    {"OutQuad", Out<Quad>},
    {"InOutQuad", InOut<Quad>},
    {"InCubic", Cubic},
    {"OutCubic", Out<Cubic>},
    {"InQuart", Quart},
    {"InExpo", Expo},
    {"InOutCirc", InOut<Circ>},
    {"InBack", Back},
    {"OutBack", Out<Back>},
    {"OutElastic", Out<Elastic>},
    {"OutBounce", OutBounce},
    {"Step", [](float) { return 0.0f; }},
}};

}  // namespace

float Evaluate(Ease ease, float progress) {
    // Pins the ends, which the formulas alone may miss: Expo(0) is about 0.001, and Step would
    // never reach 1.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    return ease == Ease::Linear ? progress : kCurves[static_cast<size_t>(ease)].evaluate(progress);
}

void ParseValue(std::string_view text, Ease& value) {
    const auto curve = std::ranges::find(kCurves, text, &Curve::name);
    if (curve == kCurves.end()) throw std::invalid_argument("unknown easing " + std::string(text));
    value = static_cast<Ease>(curve - kCurves.begin());
}
