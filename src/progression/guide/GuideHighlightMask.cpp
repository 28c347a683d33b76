/*
 * Paints a cover with a rectangular hole over a target node and decides which taps the cover
 * takes. The hole is worked out from the target's current bounds at each call, so no position is
 * stored that could go stale.
 */
#include "progression/guide/GuideHighlightMask.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Painter.h"

template class ComponentType<GuideHighlightMask>;

namespace {

/// The rim's radius in widths of the rim: as round as it can be and still hide the hole's square corners.
constexpr float kRimRoundness = 3;

}  // namespace

std::optional<Rect> GuideHighlightMask::GetHole() const {
    if (!_target) return std::nullopt;
    const Rect bounds = _target->GetWorldRect();
    // The corners are converted first and the margins added afterwards, so the margins count in
    // this node's units.
    const auto toOwn = [this](Vec2 point) { return Vec2(GetNode().InverseTransformPoint(Vec3(point, 0))); };
    return Rect{toOwn(bounds.min) - Vec2(offsetLeft, offsetDown), toOwn(bounds.max) + Vec2(offsetRight, offsetUp)};
}

void GuideHighlightMask::Paint(Painter& painter) const {
    const Rect all = GetNode().GetRect();
    const Rect hole = GetHole().value_or(Rect{}).Intersection(all);
    // No target and a target wholly outside the node both end here, with an unbroken cover.
    if (hole.IsEmpty()) return painter.Fill(all, color);

    // The four bands meet without overlapping, which keeps a translucent colour even. In a node
    // from 0 to 100 with a hole from 40 to 60, two bands span the full width at heights 60 to 100
    // and 0 to 40, and two fill the sides between 40 and 60.
    painter.Fill({{all.min.x, hole.max.y}, all.max}, color);
    painter.Fill({all.min, {all.max.x, hole.min.y}}, color);
    painter.Fill({{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}}, color);
    painter.Fill({{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}, color);
    // A rim width of 4 puts the outline's rectangle 4 units outside the hole, with a radius of 12.
    painter.Outline({hole.min - _rimWidth, hole.max + _rimWidth}, _rimWidth * kRimRoundness, _rimWidth, _rimColor);
}

bool GuideHighlightMask::TakesPointer(Vec2 point) const {
    return !_target || !_target->GetWorldRect().Contains(point);
}

void GuideHighlightMask::Bind(Fields& fields) {
    Graphic::Bind(fields);
    BIND_FIELDS(fields, offsetLeft, offsetRight, offsetUp, offsetDown, _rimColor, _rimWidth);
}
