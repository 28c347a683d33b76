/*
 * Places the pointers and the overlay's hole at one target node, which SetTarget hands to both.
 * The pointers are placed anew each frame, so they follow a target that moves.
 */
#include "progression/guide/UIGuideMask.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "shell/ui/widgets/UIModelBlind.h"

template class ComponentType<UIGuideMask>;

void UIGuideMask::SetTarget(Ref<Node> rectTarget) {
    _rectTarget = std::move(rectTarget);
    mask->SetTarget(_rectTarget);
}

void UIGuideMask::SetSceneTarget(Ref<Node> object, Vec2 size, float offsetY) {
    const Ref<Node> target = Node::Create("SceneTarget", &GetNode());
    target->SetSize(size);
    // UIGuideTalk::KeepClearOf recognises a target in the park by this component.
    UIModelBlind::Attach(*target, std::move(object), {0, offsetY});
    SetTarget(target);
}

void UIGuideMask::ShowFinger() {
    objArrow->SetActive(false);
    objFinger->SetActive(true);
}

void UIGuideMask::Bind(Fields& fields) {
    BIND_FIELDS(fields, objArrow, objFinger, arrowOffsetX, arrowOffsetY, mask, rawImageFx, objLitMarker, _pointers);
}

void UIGuideMask::LateUpdate() {
    _pointers->SetActive(static_cast<bool>(_rectTarget));
    if (!_rectTarget) return;

    const Vec2 spot(_rectTarget->GetPosition().x, _rectTarget->GetWorldRect().Center().y);
    Vec2 offset = Vec2(arrowOffsetX, arrowOffsetY) * Canvas::GetScaleFactor();
    // With no room above its target, the arrow points up at it from below.
    const float arrowTop = spot.y + offset.y + objArrow->GetWorldRect().Size().y / 2;
    // With the screen's top at 1080, a spot at 1000, a scaled offset of 114 and an arrow 100 high,
    // arrowTop is 1164, so the offset becomes -114 and the arrow is flipped.
    const float direction = arrowTop > Canvas::GetPixelRect().max.y ? -1 : 1;
    offset.y *= direction;
    objArrow->SetLocalScale({1, direction, 1});
    _pointers->SetPosition(Vec3(spot + offset, 0));
}
