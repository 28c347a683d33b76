/*
 * Plays a punch on a part's scale and schedules the callback as a separate delay on the same part.
 */
#include "world/building/overlay/PopAnimation.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kPunchSeconds = 0.7f;
constexpr int kPunchVibrato = 7;
constexpr float kPunchElasticity = 0.3f;
constexpr float kShowSeconds = 1;

}  // namespace

void PlayPopAnimation(Node& part, Callback<> onEnd) {
    Tweens::Kill(part);
    // An interrupted punch can leave the scale anywhere, and the next one should start from full
    // size.
    part.SetLocalScale(Vec3(1));
    Tweens::PunchScale(part, Vec3(1), kPunchSeconds, kPunchVibrato, kPunchElasticity);
    // Outlasts the punch by 0.3 seconds, so the part rests before the callback.
    Tweens::Delay(part, kShowSeconds, std::move(onEnd));
}
