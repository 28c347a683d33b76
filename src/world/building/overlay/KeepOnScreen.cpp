/*
 * Corrects the bubble's position each frame from where its view stands on the canvas, then moves
 * the tail the opposite way.
 */
#include "world/building/overlay/KeepOnScreen.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"
#include "shell/ui/widgets/UIModelBlind.h"

template class ComponentType<KeepOnScreen>;

void KeepOnScreen::Bind(Fields& fields) {
    BIND_FIELDS(fields, _bubble, _tail, _clearance, _reach, _tailReach, _hideWhenCut, _turnDown);
    _bubbleHome = _bubble->GetAnchoredPosition();
    if (_tail) _tailHome = _tail->GetAnchoredPosition();
}

void KeepOnScreen::LateUpdate() {
    // The follower's own turn may come after this one's.
    auto* follower = GetNode().FindComponent<UIModelBlind>();
    if (follower) follower->Follow();

    // The furthest the view may stand from the middle. On a canvas 1000 wide, a view of 200 with a
    // clearance of 20 gets (1000 - 200) / 2 - 20 = 380 to either side.
    const Vec2 room =
        (Canvas::GetPixelRect().Size() / Canvas::GetScaleFactor() - GetNode().GetSize()) / 2.0f - _clearance;
    const Vec2 wanted = GetNode().GetAnchoredPosition();
    // Only the top is limited vertically, so a view may leave through the bottom edge.
    const Vec2 allowed(std::clamp(wanted.x, -room.x, room.x), std::min(wanted.y, room.y));
    Vec2 slide = glm::clamp(allowed - wanted, -_reach, _reach);
    const bool isTurned = _turnDown && follower && allowed.y - wanted.y < -_reach.y;
    if (isTurned) {
        // Canvas units between the spot and the top of a bubble below it.
        constexpr float kGap = 30;
        slide.y = -follower->GetStandOff().y - kGap - GetNode().GetSize().y / 2;
    }
    _bubble->SetAnchoredPosition(_bubbleHome + slide);
    // The two are equal only while the reach has not cut the correction short.
    if (_hideWhenCut) _bubble->SetActive(slide == allowed - wanted);
    if (_tail) {
        const float tailY = isTurned ? _bubble->GetSize().y - _tailHome.y : _tailHome.y;
        // A bubble pushed 40 to the left moves its tail 40 to the right, up to _tailReach.
        _tail->SetAnchoredPosition({std::clamp(-slide.x, -_tailReach, _tailReach), tailY});
        _tail->SetLocalScale({1, isTurned ? -1 : 1, 1});
    }
}
