#include "shell/ui/widgets/UIModelBlind.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Canvas.h"
#include "shell/input/DragRange.h"
#include "shell/ui/LayerManager.h"

template class ComponentType<UIModelBlind>;

namespace {

/// How much larger than at its first zoom the park looks now. The distance between a widget and its object grows and
/// shrinks with the object, or a zoomed-out park would show a ride's bubble over the ride behind it.
float GetParkZoom(const Camera& camera) {
    const auto* range = camera.GetNode().FindComponent<DragRange>();
    if (!range || range->originSize <= 0 || camera.orthographicSize <= 0) return 1;
    return range->originSize / camera.orthographicSize;
}

}  // namespace

Ref<UIModelBlind> UIModelBlind::Attach(Node& view, Ref<Node> target, Vec2 offset) {
    Ref<UIModelBlind> blind = view.GetComponent<UIModelBlind>();
    if (!blind) blind = view.AddComponent<UIModelBlind>();
    blind->modelTransform = std::move(target);
    blind->screenUITransform = &view;
    blind->canvas = LayerManager::uiContainer().canvas;
    blind->offsetX = offset.x;
    blind->offsetY = offset.y;
    blind->ResetPos();
    return blind;
}

void UIModelBlind::ResetPos() {
    if (screenUITransform) screenUITransform->SetLocalPosition(vecMax);
    _lastPlacement.reset();
}

void UIModelBlind::Follow() {
    const Ref<Camera> camera = Camera::Main();
    if (!modelTransform || !screenUITransform || !canvas || !camera) {
        ResetPos();
        return;
    }
    const Vec2 screenCenter = glm::floor(Canvas::GetPixelRect().Center());
    const Vec2 fromCenter = Vec2(camera->WorldToScreenPoint(modelTransform->GetPosition())) - screenCenter;
    const Vec2 placement = GetStandOff() + fromCenter / Canvas::GetScaleFactor();
    if (!std::exchange(firstCalc, false) && placement == _lastPlacement) return;
    screenUITransform->SetAnchoredPosition(placement);
    _lastPlacement = placement;
}

Vec2 UIModelBlind::GetStandOff() const {
    const Ref<Camera> camera = Camera::Main();
    return Vec2(offsetX, offsetY) * (camera ? GetParkZoom(*camera) : 1.0f);
}
