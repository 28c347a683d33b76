#pragma once

#include <optional>

#include "engine/ui/Graphic.h"

/// Darkens its node and takes every tap there, except over one target, which it follows.
class GuideHighlightMask : public Graphic {
public:
    /// Without a target there is no hole.
    void SetTarget(Ref<Node> target) { _target = std::move(target); }
    /// In the node's own space.
    std::optional<Rect> GetHole() const;

    void Paint(Painter& painter) const override;
    /// The hole's margins take the pointer too.
    bool TakesPointer(Vec2 point) const override;

    /// The margins of the hole around the target.
    float offsetLeft = 0;
    float offsetRight = 0;
    float offsetUp = 0;
    float offsetDown = 0;

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Node> _target;
    /// The rounded band that frames the hole.
    Color _rimColor;
    float _rimWidth = 0;
};
