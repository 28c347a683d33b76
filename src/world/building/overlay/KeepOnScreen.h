#pragma once

#include "engine/scene/Node.h"

/// Slides the bubble of a view that follows the park away from the edges of the screen, while its tail, if it has one,
/// goes on pointing at the spot.
class KeepOnScreen : public Component {
protected:
    void Bind(Fields& fields) override;
    void LateUpdate() override;

private:
    Ref<Node> _bubble;
    /// Where the template puts the bubble in the view.
    Vec2 _bubbleHome{0};
    Ref<Node> _tail;
    /// To keep free at the sides, and at the top.
    Vec2 _clearance{0};
    /// The bubble slides no further, so that it leaves the screen when its spot does.
    Vec2 _reach{0};
    float _tailReach = 0;
    /// Whether the bubble hides, rather than show cut by the edge, once it can slide no further.
    bool _hideWhenCut = false;
    /// Whether the bubble goes below its spot, with its tail pointing up, when the top of the screen leaves it no room
    /// above. It reaches the top of its view.
    bool _turnDown = false;
    Vec2 _tailHome{0};
};
