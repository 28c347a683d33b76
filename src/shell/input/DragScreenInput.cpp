#include "shell/input/DragScreenInput.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "shell/input/DragRange.h"

namespace {

/// A drag is a tap while the squares of its steps, in pixels times `linearFactor`, add up to less than this.
constexpr float _CLICK_DISTANCE = 100;
constexpr float linearFactor = 0.4f;
/// Seconds that the glide after a drag takes.
constexpr float TWEEN_INTERVAL = 0.75f;
/// Seconds over which the speed of a drag is averaged.
constexpr float kVelocityMemory = 0.05f;
/// The zoom changes by the factor for each so many pixels that the fingers move.
constexpr float _SCALE_DISTANCE_INTERVAL = 10;
constexpr float _SCALE_DISTANCE_FACTOR = 0.005f;

/// Unlike `std::clamp`, this allows bounds that have crossed: the lower one wins.
float Limit(float value, float min, float max) {
    return std::max(std::min(value, max), min);
}

bool IsAnyTouchOverUI() {
    return std::ranges::any_of(
        Input::Touches(), [](const Touch& touch) { return EventSystem::Instance().IsPointerOverUi(touch.fingerId); });
}

Vec3 GetGroundPoint(const Camera& camera, Vec2 screen) {
    const Ray ray = camera.ScreenPointToRay(screen);
    return ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
}

}  // namespace

void DragScreenInput::SetRunning(bool value) {
    if (std::exchange(_isRunning, value) == value) return;
    KillTween();
    ResetStatus();
    if (!value) return;
    _lastCamera = Camera::Main();
    InitRange();
}

void DragScreenInput::MoveTo(float x, float y, float interval) {
    if (!_lastCamera) return;
    Node& camera = _lastCamera->GetNode();
    KillTween();
    Tweens::LocalMove(camera, Clamp({x, camera.GetLocalPosition().y, y}), interval);
}

void DragScreenInput::KillTween() {
    if (_lastCamera) Tweens::Kill(_lastCamera->GetNode());
}

void DragScreenInput::InitRange() {
    const Ref<Camera> camera = Camera::Main();
    const DragRange* range = camera ? camera->GetNode().FindComponent<DragRange>() : nullptr;
    _hasRange = range != nullptr;
    if (!range) return;
    _lastCameraMinX = range->minX;
    _lastCameraMinY = range->minY;
    _lastCameraMaxX = range->maxX;
    _lastCameraMaxY = range->maxY;
    _lastCameraMinScale = range->minScale;
    _lastCameraMaxScale = range->maxScale;
    _originCameraSize = range->originSize;
    _scalePixelRate = range->minScale == 1 ? 0 : (range->minX - range->scaleMinX) / (1 - range->minScale);
}

void DragScreenInput::Update() {
    if (!_isRunning) return;
    switch (_status) {
        case InputStatus::None:
            if (Input::Touches().size() == 1) StartDrag(true);
            if (Input::Touches().size() == 2) StartPinch();
            break;
        case InputStatus::Drag:
            return UpdateDrag();
        case InputStatus::Scale:
            return UpdatePinch();
    }
}

void DragScreenInput::StartDrag(bool reset) {
    if (reset) _moveDistance = 0;
    const Touch& touch = Input::Touches().front();
    if (touch.IsLifted() || IsAnyTouchOverUI()) return ResetStatus();

    _status = InputStatus::Drag;
    _touchSingleId = touch.fingerId;
    _velocity = Vec3(0);
    InitRange();
    // A player who cannot pan must not be able to halt the camera short of where the tutorial is taking it.
    if (dragEnable) KillTween();
}

void DragScreenInput::UpdateDrag() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.empty()) return EndDrag();
    if (touches.size() == 2) return StartPinch();
    if (touches.size() > 2 || touches[0].phase == TouchPhase::Canceled) return ResetStatus();
    if (touches[0].fingerId == _touchSingleId) FollowFinger(touches[0]);
}

void DragScreenInput::FollowFinger(const Touch& touch) {
    const Vec2 step = touch.deltaPosition * linearFactor;
    _moveDistance += glm::dot(step, step);
    _lastTouchPosition = touch.position;
    _lastCamera = Camera::Main();
    if (!dragEnable || !_lastCamera) return;

    Vec3 shift = GetGroundPoint(*_lastCamera, touch.position - touch.deltaPosition) -
                 GetGroundPoint(*_lastCamera, touch.position);
    shift.y = 0;
    _lastCamera->GetNode().SetLocalPosition(GetPanTarget(shift));
    if (const float delta = Time::Delta(); delta > 0 && !touch.IsLifted()) {
        _velocity = glm::mix(shift / delta, _velocity, std::exp(-delta / kVelocityMemory));
    }
}

void DragScreenInput::EndDrag() {
    ResetStatus();
    if (_moveDistance < _CLICK_DISTANCE) {
        lastClickPos = Input::PointerPosition();
        onClick(_lastTouchPosition);
    } else if (dragEnable && _lastCamera) {
        // This ease sets out at three times its mean speed, so the glide begins as fast as the drag ended.
        Tweens::LocalMove(_lastCamera->GetNode(), GetPanTarget(_velocity * TWEEN_INTERVAL / 3.0f), TWEEN_INTERVAL)
            .SetEase(Ease::OutCubic);
    }
}

void DragScreenInput::StartPinch() {
    _status = IsAnyTouchOverUI() ? InputStatus::None : InputStatus::Scale;
    _lastDistance = 0;
    // A glide is aimed within the bounds of the old zoom.
    if (_status == InputStatus::Scale && dragEnable) KillTween();
}

void DragScreenInput::UpdatePinch() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() == 1) return StartDrag(false);
    if (touches.size() != 2) return ResetStatus();

    const float distance = glm::distance(touches[0].position, touches[1].position);
    const float spread = _lastDistance == 0 ? 0 : distance - _lastDistance;
    _lastDistance = distance;
    _scaleRate = Limit(_scaleRate - spread / _SCALE_DISTANCE_INTERVAL * _SCALE_DISTANCE_FACTOR, _lastCameraMinScale,
                       _lastCameraMaxScale);
    if (!_lastCamera) return;
    _lastCamera->orthographicSize = _originCameraSize * _scaleRate;
    // Zooming out narrows the bounds, and the edge of the world must stay out of sight.
    _lastCamera->GetNode().SetLocalPosition(GetPanTarget(Vec3(0)));
}

Vec3 DragScreenInput::Clamp(Vec3 position) const {
    return {Limit(position.x, GetMinX(), GetMaxX()), position.y, Limit(position.z, GetMinY(), GetMaxY())};
}

Vec3 DragScreenInput::GetPanTarget(Vec3 shift) const {
    const Vec3 target = _lastCamera->GetNode().GetLocalPosition() + shift;
    return _hasRange ? Clamp(target) : target;
}
