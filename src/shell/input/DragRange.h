#pragma once

#include "engine/scene/Component.h"

/// On the park's camera: how far it pans and zooms.
class DragRange : public Component {
public:
    /// The bounds of the camera's local x and z at zoom 1.
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;
    /// What `minX` becomes at the strongest zoom. The other three bounds widen by as much.
    float scaleMinX = 0;
    /// The bounds of the zoom factor.
    float minScale = 1;
    float maxScale = 1;
    /// The orthographic size at zoom 1.
    float originSize = 0;

protected:
    void Bind(Fields& fields) override;
};
