/*
 * Works out where a tween stands at a given time and applies it. Seek takes a time rather than a
 * step: Tweens::Run passes the tween's age, while a sequence passes its own position on to its
 * steps through SeekSteps. The flags _over and _killed both end a tween, but only a natural end
 * calls _onComplete.
 */
#include "engine/anim/Tween.h"

#include <algorithm>

#include "engine/anim/Tweens.h"

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    _loops = count == 0 ? 1 : count;
    _loopType = type;
    return *this;
}

Tween& Tween::OnComplete(Callback<> callback) {
    _onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnWaypoint(Callback<int> callback) {
    _onWaypoint = std::move(callback);
    return *this;
}

Tween& Tween::FaceForward() {
    _facesForward = true;
    return *this;
}

Tween& Tween::Insert(float seconds, Tween& step) {
    step._delay += seconds;
    // A step that loops for ever counts as one loop here.
    _duration = std::max(_duration, step._delay + step._duration * static_cast<float>(std::max(step._loops, 1)));
    _steps.push_back(Tweens::Release(step));
    return *this;
}

void Tween::Kill() {
    _killed = true;
    ExpireHandles();
}

bool Tween::Seek(float time) {
    if (_over || _killed || !_target) return true;
    time -= _delay;
    if (time < 0) return false;

    // Rounding must not hold the end back by a frame, or a sequence's last step for good.
    constexpr float kTolerance = 1e-4f;
    const bool ends = _duration <= 0 || (_loops > 0 && time + kTolerance >= _duration * static_cast<float>(_loops));
    // With a duration of 2 and three loops, time 4.5 is loop 2 at progress 0.25.
    const int loop = ends ? std::max(_loops, 1) - 1 : static_cast<int>(time / _duration);
    // A frame may jump past the end of a loop, so the steps are first brought to their end, then
    // rewound for the next one.
    if (std::exchange(_loop, loop) != loop && !_steps.empty()) {
        SeekSteps(1);
        for (const auto& step : _steps) step->Rewind();
    }
    float progress = ends ? 1 : time / _duration - static_cast<float>(loop);
    if (_loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
    if (_apply) _apply(*this, Evaluate(_ease, progress));
    _begun = true;

    if (ends && !_killed) {
        _over = true;
        _onComplete();
    }
    return _over || _killed;
}

void Tween::SeekSteps(float progress) {
    for (size_t i = 0; i < _steps.size() && !_killed; ++i) _steps[i]->Seek(progress * _duration);
}

// _begun stays set, so later loops reuse the start values of the first.
void Tween::Rewind() {
    _over = false;
    _loop = 0;
    for (const auto& step : _steps) step->Rewind();
}

bool Tween::Involves(const Object& target) const {
    return _target == &target || std::ranges::any_of(_steps, [&](const auto& step) { return step->Involves(target); });
}

// Handles expire first, so that none reaches the tween's next use. The lists keep their old
// contents, which is why their users begin with assign.
void Tween::Reset() {
    ExpireHandles();
    Tween fresh;
    fresh._points = std::move(_points);
    fresh._distances = std::move(_distances);
    *this = std::move(fresh);
}
