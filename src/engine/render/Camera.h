#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

/// Looks along its node's +z, without perspective. The main camera draws the screen; any other draws only while it
/// has a target texture.
class Camera final : public Component {
public:
    /// Empty when no main camera is running. Of several, the one enabled last.
    static Ref<Camera> Main();

    /// Half the height seen on a screen of the canvas's shape. A narrower screen sees more, so that the world keeps
    /// its size against the UI. In a texture it is half the height seen, whatever the shape.
    float orthographicSize = 60;
    Color background{0, 0, 0, 0};
    /// Only what is on this layer is drawn. See `MeshRenderer::GetLayer`.
    int layer = 0;
    Ref<RenderTexture> targetTexture;

    /// Pixels from the bottom left, and the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    View GetView() const;

protected:
    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 GetPixelSize() const;

    bool _main = true;
    /// Sees just what the main camera sees, wherever its own node is.
    bool _followMain = false;
};
