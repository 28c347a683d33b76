#include "world/building/overlay/KeepOnScreen.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"
#include "shell/ui/widgets/UIModelBlind.h"

template class ComponentType<KeepOnScreen>;

void KeepOnScreen::Bind(Fields& fields) {
    BIND_FIELDS(fields, _bubble, _tail, _clearance, _reach, _tailReach, _hideWhenCut);
    _bubbleHome = _bubble->GetAnchoredPosition();
}

void KeepOnScreen::LateUpdate() {
    // The follower's own turn may come after this one's.
    if (auto* follower = GetNode().FindComponent<UIModelBlind>()) follower->Follow();

    const Vec2 room =
        (Canvas::GetPixelRect().Size() / Canvas::GetScaleFactor() - GetNode().GetSize()) / 2.0f - _clearance;
    const Vec2 wanted = GetNode().GetAnchoredPosition();
    const Vec2 allowed(std::clamp(wanted.x, -room.x, room.x), std::min(wanted.y, room.y));
    const Vec2 slide = glm::clamp(allowed - wanted, -_reach, _reach);
    _bubble->SetAnchoredPosition(_bubbleHome + slide);
    if (_hideWhenCut) _bubble->SetActive(slide == allowed - wanted);
    if (_tail) {
        _tail->SetAnchoredPosition({std::clamp(-slide.x, -_tailReach, _tailReach), _tail->GetAnchoredPosition().y});
    }
}
