/*
 * Holds the soul and body that a state works on and moves the body at the soul's speed, with at
 * most one walk kept per state.
 */
#include "world/citizen/BaseCitizenState.h"

#include "engine/anim/Tweens.h"

void BaseCitizenState::SetInitData(CitizenSoul& soul, Node& body) {
    _soul = &soul;
    _self = &body;
}

void BaseCitizenState::OnRecycle() {
    BaseState::OnRecycle();
    if (_walk) _walk->Kill();
    _soul = nullptr;
    _self = nullptr;
}

void BaseCitizenState::Walk(std::span<const Vec3> points, Callback<> onArrival, float timeFactor) {
    float length = 0;
    Vec3 from = _self->GetPosition();
    for (const Vec3 point : points) length += glm::distance(std::exchange(from, point), point);

    PlayAnim(PlayerAnimConst::Walk);
    if (_walk) _walk->Kill();
    // Duration is distance over speed: 30 units at speed 3 with a factor of 0.5 take 5 seconds.
    _walk = &Tweens::Path(*_self, points, length / _soul->speed() * timeFactor);
    _walk->FaceForward().OnComplete(std::move(onArrival));
}
