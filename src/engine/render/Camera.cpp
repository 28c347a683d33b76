/*
 * Maps between world positions and pixels for cameras without perspective. Enabled cameras line up
 * in the current RenderList, which Main searches from its end. Both conversions start from
 * GetView, whose shape follows the pixels of the target texture or the screen.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/assets/Fields.h"
#include "engine/render/RenderList.h"

template class ComponentType<Camera>;

namespace {

constexpr float kCanvasAspect = 720.0f / 1280.0f;

}  // namespace

Ref<Camera> Camera::Main() {
    const auto& cameras = RenderList::Current().cameras;
    const auto main = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* each) { return each->_main; });
    return main == cameras.rend() ? nullptr : *main;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const View view = GetView();
    const Vec3 local = view.ToLocal(world);
    // Across the view this runs from -1 to 1, then 0 to 1, then pixels: 15 of a half width of 30
    // gives 0.5, 0.75 and, on 720 pixels, 540.
    return {(Vec2(local) / view.halfSize + 1.0f) * 0.5f * GetPixelSize(), local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const View view = GetView();
    return view.eye + view.axes * Vec3((Vec2(screen) / GetPixelSize() * 2.0f - 1.0f) * view.halfSize, screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // From the near plane, so that the ray meets all that is drawn.
    return {ScreenToWorldPoint({screen, -View::kDepth}), GetView().axes[2]};
}

View Camera::GetView() const {
    if (_followMain && !_main) {
        // Main returns only cameras with _main set, and those skip this branch, so the call goes
        // one deep.
        if (const Ref<Camera> main = Main()) return main->GetView();
    }
    const Vec2 pixels = GetPixelSize();
    const float aspect = pixels.x / pixels.y;
    // A screen narrower than 0.5625 keeps its width and gains height: at 0.45 the factor is 1.25,
    // so 60 becomes 75 and the half width stays 33.75.
    const float halfHeight = orthographicSize * (targetTexture ? 1 : std::max(1.0f, kCanvasAspect / aspect));
    return {GetNode().GetPosition(), glm::mat3_cast(GetNode().GetRotation()), {halfHeight * aspect, halfHeight}};
}

void Camera::Bind(Fields& fields) {
    BIND_FIELDS(fields, orthographicSize, background, layer, _main, _followMain);
}

void Camera::OnEnable() {
    RenderList::Current().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderList::Current().cameras, this);
}

Vec2 Camera::GetPixelSize() const {
    return targetTexture ? Vec2(targetTexture->GetSize()) : Application::Current().GetScreenSize();
}
