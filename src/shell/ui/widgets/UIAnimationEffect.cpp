/*
 * Starts a clip, marks its direction as busy and lets a timer, not the animation, report the end.
 */
#include "shell/ui/widgets/UIAnimationEffect.h"

#include "engine/anim/Animation.h"
#include "engine/assets/Fields.h"
#include "framework/timer/TimeCounter.h"

template class ComponentType<UIAnimationEffect>;

void UIAnimationEffect::Bind(Fields& fields) {
    BIND_FIELDS(fields, animObj, animOpenName, animCloseName);
}

void UIAnimationEffect::Play(const std::string& clip, bool& isPlaying, Callback<> onEnd) {
    if (isPlaying || !animObj || clip.empty()) return;
    animObj->Play(clip);
    isPlaying = true;
    // The flag clears after the callback, so asking for the same clip inside it is ignored.
    const auto finish = [&isPlaying, onEnd = std::move(onEnd)] {
        onEnd();
        isPlaying = false;
    };
    TimeCounter::Once(animObj->GetLength(clip) * 1000, {this, finish});
}
