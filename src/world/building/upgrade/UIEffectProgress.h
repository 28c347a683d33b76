#pragma once

#include "engine/scene/Component.h"

class Slider;
class Tween;

/// Moves a bar to a new value, after filling and emptying it once for every milestone passed on the way.
class UIEffectProgress : public Component {
public:
    /// Replaces the running animation. Without `isIncrease` there are no sweeps.
    void AddProgressTask(float targetValue, bool isIncrease, int upgradeTimes);
    void SetToZero();

    Ref<Slider> slideProgress;
    /// Seconds, however many sweeps there are.
    float totalTime = 1;

protected:
    void Bind(Fields& fields) override;

private:
    Tween& Slide(float from, float to, float duration);
};
