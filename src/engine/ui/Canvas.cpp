/*
 * Lists the running canvases and fits their root nodes to the screen, on enabling and again
 * whenever `FitAll` is called.
 */
#include "engine/ui/Canvas.h"

#include "engine/Application.h"
#include "engine/scene/ComponentType.h"

template class ComponentType<Canvas>;

float Canvas::GetScaleFactor() {
    const Vec2 ratio = GetPixelRect().Size() / kDesignSize;
    // The smaller ratio keeps the whole design visible: 1440 by 1920 pixels give 2 and 1.5, so 1.5
    // is used.
    return std::min(ratio.x, ratio.y);
}

Rect Canvas::GetPixelRect() {
    // At least one pixel, because `Fit` divides by the scale.
    return {Vec2(0), glm::max(Application::Current().GetScreenSize(), 1.0f)};
}

void Canvas::FitAll() {
    for (Canvas* canvas : GetRunning()) canvas->Fit();
}

void Canvas::OnEnable() {
    GetRunning().push_back(this);
    Fit();
}

void Canvas::OnDisable() {
    std::erase(GetRunning(), this);
}

std::vector<Canvas*>& Canvas::GetRunning() {
    return AppLocal<std::vector<Canvas*>>();
}

void Canvas::Fit() {
    const Rect screen = GetPixelRect();
    const Pose pose{.position = Vec3(screen.Center(), 0), .scale = Vec3(GetScaleFactor())};
    Node& node = GetNode();
    node.SetLayout({.sizeDelta = screen.Size() / pose.scale.x});
    if (node.GetPose().position != pose.position || node.GetPose().scale != pose.scale) node.SetPose(pose);
}
