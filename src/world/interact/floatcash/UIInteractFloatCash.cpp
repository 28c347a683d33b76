/*
 * Flies the packet across the screen in a straight line at constant speed, pulsing on the way, and
 * reports taps and the landing through callbacks that its owner sets.
 */
#include "world/interact/floatcash/UIInteractFloatCash.h"

#include "engine/anim/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"

template class ComponentType<UIInteractFloatCash>;

namespace {

constexpr float kFlightSeconds = 7;
constexpr float kBeyondEdge = 100;
constexpr float kPulseScale = 1.5f;

/// A point just outside a screen of that size, measured from its centre.
Vec2 PickStart(Vec2 screen) {
    const bool isHorizontal = Random::Value() > 0.5f;
    const float sign = Random::Value() > 0.5f ? 1 : -1;
    const Vec2 alongEdge = (Random::Value() - 0.5f) * screen;
    const Vec2 outside = sign * (screen / 2.0f + kBeyondEdge);
    // On a 1000 by 600 screen with sign 1, a horizontal flight starts at x = -600 with y between
    // -300 and 300.
    return isHorizontal ? Vec2(-outside.x, alongEdge.y) : Vec2(alongEdge.x, outside.y);
}

}  // namespace

void UIInteractFloatCash::Bind(Fields& fields) {
    BIND_FIELDS(fields, btnClick, transFloat);
}

void UIInteractFloatCash::Start() {
    const Vec3 start{PickStart(GetNode().GetSize()), 0};
    transFloat->SetLocalPosition(start);
    const auto land = [this] { onPlayEnd(); };
    // The origin is the centre, so negating the start gives the opposite point: (-600, 200) flies
    // to (600, -200).
    Tweens::LocalMove(*transFloat, -start, kFlightSeconds).SetEase(Ease::Linear).OnComplete({this, land});
    Tweens::Scale(*transFloat, Vec3(kPulseScale), Random::Range(0.1f, 0.5f)).SetLoops(-1, LoopType::Yoyo);
    btnClick->onClick.Add(this, [this] { onClickCall(); });
}
