/*
 * Animates a slider as one sequence of equal phases: a fill to 1 and a reset for each sweep, then
 * a last slide to the target.
 */
#include "world/building/upgrade/UIEffectProgress.h"

#include "engine/anim/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Slider.h"

template class ComponentType<UIEffectProgress>;

void UIEffectProgress::AddProgressTask(float targetValue, bool isIncrease, int upgradeTimes) {
    Tweens::Kill(*slideProgress);
    const int sweeps = isIncrease ? upgradeTimes : 0;
    // The last slide counts as a phase too: with totalTime 1 and three sweeps, each of the four
    // phases lasts 0.25 seconds.
    const float phaseTime = totalTime / static_cast<float>(sweeps + 1);

    Tween& sequence = Tweens::Sequence(*slideProgress);
    float from = slideProgress->GetValue();
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        sequence.Append(Slide(from, 1, phaseTime).OnComplete({this, &UIEffectProgress::SetToZero}));
        // Only the first sweep starts at the shown value; later ones start where SetToZero left
        // the bar.
        from = 0;
    }
    sequence.Append(Slide(from, targetValue, phaseTime));
}

void UIEffectProgress::SetToZero() {
    slideProgress->SetValue(0);
}

void UIEffectProgress::Bind(Fields& fields) {
    BIND_FIELDS(fields, slideProgress, totalTime);
}

Tween& UIEffectProgress::Slide(float from, float to, float duration) {
    Slider& slider = *slideProgress;
    return Tweens::Value(slider, from, to, duration, [&slider](float value) { slider.SetValue(value); });
}
