/*
 * Stores the button, callback and release time, then lets the per-frame update wire the callback
 * once that time has passed.
 */
#include "shell/ui/widgets/UICloseButtonDelay.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/clock/TimeUtil.h"

template class ComponentType<UICloseButtonDelay>;

namespace {

constexpr float kGrowTime = 0.3f;

}  // namespace

void UICloseButtonDelay::SetButtonCall(Ref<Button> button, Callback<> callback, float duration, bool needFadeIn) {
    _btnClose = std::move(button);
    _callback = std::move(callback);
    _releaseTime = TimeUtil::shareRealTimeSincePlay() + duration;
    _needFadeIn = needFadeIn;
    if (needFadeIn) _btnClose->GetNode().SetLocalScale(Vec3(0));
}

void UICloseButtonDelay::Update() {
    if (!_releaseTime || TimeUtil::shareRealTimeSincePlay() <= *_releaseTime) return;
    // Emptied so that later frames return early. With a call at 100 and a duration of 3, the first
    // frame past 103 gets here.
    _releaseTime.reset();
    _btnClose->onClick.Add(_callback);
    if (_needFadeIn) Tweens::Scale(_btnClose->GetNode(), Vec3(1), kGrowTime);
}
