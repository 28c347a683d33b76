#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "framework/singleton/MonoSingleton.h"

class Camera;
struct Touch;

/// Turns the touches that the UI leaves alone into pans, zooms and taps of the park. The ground stays under a dragging
/// finger, and glides to rest when it lifts.
class DragScreenInput : public MonoSingleton<DragScreenInput> {
public:
    void SetRunning(bool value);
    /// Takes the camera to local (x, its height, y), or as near as the range allows.
    void MoveTo(float x, float y, float interval);
    void KillTween();
    /// Reads the main camera's `DragRange`.
    void InitRange();
    void ResetStatus() { _status = InputStatus::None; }

    /// The bounds of the camera's local x and z at the present zoom.
    float GetMinX() const { return _lastCameraMinX - GetWidening(); }
    float GetMaxX() const { return _lastCameraMaxX + GetWidening(); }
    float GetMinY() const { return _lastCameraMinY - GetWidening(); }
    float GetMaxY() const { return _lastCameraMaxY + GetWidening(); }

    bool dragEnable = true;
    /// Screen pixels, here and for `onClick`.
    Vec2 lastClickPos{0};
    Signal<Vec2> onClick;

protected:
    void Update() override;

private:
    enum class InputStatus { None, Drag, Scale };

    void StartDrag(bool reset);
    void UpdateDrag();
    void FollowFinger(const Touch& touch);
    void EndDrag();
    void StartPinch();
    void UpdatePinch();

    float GetWidening() const { return (1 - _scaleRate) * _scalePixelRate; }
    Vec3 Clamp(Vec3 position) const;
    /// Where the camera ends up when it is pushed by `shift`.
    Vec3 GetPanTarget(Vec3 shift) const;

    bool _isRunning = false;
    Ref<Camera> _lastCamera;
    InputStatus _status = InputStatus::None;
    /// The zoom factor: less is nearer.
    float _scaleRate = 1;

    bool _hasRange = false;
    float _lastCameraMinX = 0;
    float _lastCameraMinY = 0;
    float _lastCameraMaxX = 0;
    float _lastCameraMaxY = 0;
    float _lastCameraMinScale = 0;
    float _lastCameraMaxScale = 0;
    float _originCameraSize = 0;
    /// How far the bounds widen for each unit of zoom below 1.
    float _scalePixelRate = 0;

    int _touchSingleId = 0;
    /// The sum of the squares of the drag's scaled steps, which tells a tap from a pan.
    float _moveDistance = 0;
    Vec2 _lastTouchPosition{0};
    /// Of the camera, over the last moments of the drag.
    Vec3 _velocity{0};
    /// Between the fingers of the pinch, or 0 at its start.
    float _lastDistance = 0;
};
