#include "shell/ui/widgets/UIModelBlind.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Canvas.h"
#include "shell/ui/LayerManager.h"

template class ComponentType<UIModelBlind>;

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
    const Vec2 placement = Vec2(offsetX, offsetY) + fromCenter / Canvas::GetScaleFactor();
    if (!std::exchange(firstCalc, false) && placement == _lastPlacement) return;
    screenUITransform->SetAnchoredPosition(placement);
    _lastPlacement = placement;
}
