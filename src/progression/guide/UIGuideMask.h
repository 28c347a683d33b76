#pragma once

#include "engine/scene/Node.h"
#include "progression/guide/GuideHighlightMask.h"

class RawImage;

/// The tutorial's dark overlay, with a hole over one target and an arrow or a finger that points at it.
class UIGuideMask : public Component {
public:
    void SetTarget(Ref<Node> rectTarget);
    Ref<Node> GetTarget() const { return _rectTarget; }
    /// Targets a rectangle that follows an object of the park, `offsetY` above it. Both are in canvas units.
    void SetSceneTarget(Ref<Node> object, Vec2 size, float offsetY);
    /// In place of the arrow.
    void ShowFinger();

    Ref<Node> objArrow;
    Ref<Node> objFinger;
    /// From the middle of the target to either pointer, in canvas units.
    float arrowOffsetX = 0;
    float arrowOffsetY = 0;
    Ref<GuideHighlightMask> mask;
    /// Shows what must shine through the overlay, with a copy of an empty slot's marker on top.
    Ref<RawImage> rawImageFx;
    Ref<Node> objLitMarker;

protected:
    void Bind(Fields& fields) override;
    void LateUpdate() override;

private:
    Ref<Node> _rectTarget;
    /// Holds the two pointers, which have nowhere to be without a target.
    Ref<Node> _pointers;
};
