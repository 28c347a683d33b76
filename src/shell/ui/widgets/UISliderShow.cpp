/*
 * Remembers where the panel belongs, puts it at a start point set by the screen size and tweens it
 * back home.
 */
#include "shell/ui/widgets/UISliderShow.h"

#include "engine/anim/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"

template class ComponentType<UISliderShow>;

void UISliderShow::Bind(Fields& fields) {
    BIND_FIELDS(fields, isSliderX, isSliderY, reverseX, reverseY, slideRoot, moveType, sliderTime);
}

void UISliderShow::Start() {
    _isStart = true;
    Slide();
}

void UISliderShow::OnEnable() {
    // The first showing is left to Start, or it would slide twice.
    if (_isStart) Slide();
}

void UISliderShow::Slide() {
    // A panel shown again in mid-slide is not at home.
    if (!Tweens::IsTweening(*slideRoot)) _home = slideRoot->GetPosition();
    Tweens::Kill(*slideRoot);

    const Vec2 screen = Canvas::GetPixelRect().Size();
    Vec3 start = _home;
    // On a screen 1080 wide the panel starts at x -540, or at 1080 when reversed.
    if (isSliderX) start.x = reverseX ? screen.x : -0.5f * screen.x;
    if (isSliderY) start.y = reverseY ? screen.y : -0.5f * screen.y;
    slideRoot->SetPosition(start);
    Tweens::Move(*slideRoot, _home, sliderTime).SetEase(moveType);
}
