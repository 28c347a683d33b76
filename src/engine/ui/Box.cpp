/*
 * Paints a box from back to front: shadow, lip, face, gloss, outline. The order matters, since
 * each layer covers the edges of those before it. All are derived from one body rectangle, which a
 * press shortens from below.
 */
#include "engine/ui/Box.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/ui/Painter.h"

template class ComponentType<Box>;

namespace {

/// Less green than red, and less blue than green: shade is warm, never muddy.
constexpr Color kLipShade{0.80f, 0.72f, 0.68f};
constexpr Color kShadowColor{0.16f, 0.08f, 0.10f, 0.38f};
constexpr float kTallestGloss = 30;

void PaintGloss(Painter& painter, const Rect& face, float radius, float opacity) {
    const Vec2 size = face.Size();
    // A face 50 units high gets a gap of 4.5 and a shine 19 high. The limits keep tall panels from
    // getting a huge one.
    const float gap = std::min(size.y * 0.09f, 5.0f);
    const float side = std::max(gap, radius * 0.36f);
    const float height = std::min(size.y * 0.38f, kTallestGloss);
    const Rect shine{{face.min.x + side, face.max.y - gap - height}, face.max - Vec2(side, gap)};
    painter.FillRounded(shine, radius, {Color().WithAlpha(opacity * 0.25f), Color().WithAlpha(opacity)});
}

}  // namespace

void Box::Paint(Painter& painter) const {
    if (color.a <= 0 && outline <= 0) return;
    // Applies only to the sunken node's own box, not to boxes under it. With a lip of 8 and a sink
    // of 5, the body's bottom rises by 5 and 3 units of lip stay visible.
    painter.SetGrey(grey);
    // The painter moves a held control down. Its foot stays where it was.
    const float sunk = painter.GetState().sunken == &GetNode() ? std::min(painter.GetState().sink, lip) : 0;
    Rect body = GetNode().GetRect();
    body.min.y += sunk;
    const float corner = std::min({radius, body.Size().x / 2, body.Size().y / 2});

    if (shadow > 0) {
        const Vec2 drop(0, shadow / 2);
        painter.Shadow({body.min - drop, body.max - drop}, corner, shadow, kShadowColor * Color().WithAlpha(color.a));
    }
    // The fill ends under the outline, so that no background shows between them.
    const float inset = outline / 2;
    Rect face{body.min + inset, body.max - inset};
    if (lip > 0) {
        // The lip is painted only as high as the face's rounded lower corners need it behind them.
        const float top = std::min(face.min.y + lip + 2 * corner, face.max.y);
        painter.FillRounded({face.min, {face.max.x, top}}, corner - inset, color * kLipShade);
        face.min.y += lip - sunk + inset;
    }
    painter.FillRounded(face, corner - inset, {color, Lerp(color, Color().WithAlpha(color.a), gradient)});
    if (gloss > 0) PaintGloss(painter, {face.min + inset, face.max - inset}, corner - outline, gloss * color.a);
    if (outline > 0) painter.Outline(body, corner, outline, outlineColor);
}

void Box::Bind(Fields& fields) {
    Graphic::Bind(fields);
    BIND_FIELDS(fields, radius, outline, outlineColor, lip, gradient, gloss, shadow);
}
