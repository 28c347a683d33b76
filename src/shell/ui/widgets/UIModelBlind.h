#pragma once

#include <optional>

#include "engine/scene/Node.h"

class Canvas;

/// Keeps a widget over an object of the park. The widget is anchored at the centre of a parent that fills the canvas.
class UIModelBlind : public Component {
public:
    /// Where the widget waits, off screen, while it has nothing to follow.
    static constexpr Vec3 vecMax{99999, 99999, 0};

    /// Makes `view` follow `target` at an offset in canvas units, as the park looks at its first zoom. A pooled view
    /// keeps the follower that it has.
    static Ref<UIModelBlind> Attach(Node& view, Ref<Node> target, Vec2 offset = {});

    /// Parks the widget until it is placed afresh.
    void ResetPos();
    /// Places the view now, as is done at the end of every frame.
    void Follow();
    /// The offset at the park's present zoom, in canvas units.
    Vec2 GetStandOff() const;

    Ref<Node> modelTransform;
    Ref<Node> screenUITransform;
    Ref<Canvas> canvas;
    /// Canvas units at the park's first zoom.
    float offsetX = 0;
    float offsetY = 0;
    /// Forces the next placement.
    bool firstCalc = false;
    /// Drawn under the other followers, as an amount floating up is, so that it never hides a menu or a bubble.
    bool isUnderOthers = false;

protected:
    void Start() override { ResetPos(); }
    /// After the tweens and the camera have moved, or the widget would trail by a frame.
    void LateUpdate() override { Follow(); }

private:
    /// In canvas units.
    std::optional<Vec2> _lastPlacement;
};
