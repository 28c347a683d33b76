/*
 * Carries the inherited state of one element, namely its transform, colours, glow, sides and
 * tiers, and turns a shape's local corners into faces of a shared geometry. A builder for a child
 * starts from its parent's state and overrides or narrows it. A shape first asks for stripes,
 * which registers the paints and yields their indices, and then adds fans, skins or solids. These
 * all end in AddTriangle, where the transform is applied and the normal is set.
 */
#include "engine/render/shapes/ShapeBuilder.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

/// Twice the area below which a triangle is dropped, such as one half of a quad at the tip of a cone.
constexpr float kLeastArea = 1e-7f;

/// A colour, or "@slot" with any of a colour's modifiers.
Paint ParsePaint(std::string_view text) {
    Paint paint;
    if (!text.starts_with('@')) {
        ParseValue(text, paint.high);
        paint.low = paint.high;
        return paint;
    }
    // The search starts at 1 because the leading "@" is itself one of the marks that end a name.
    // Without a modifier nothing is found, and the name runs to the end of the text.
    const size_t end = std::min(text.find_first_of("*+@", 1), text.size());
    paint.slot = text.substr(1, end - 1);
    // The modifiers are applied to both ends of the colour range, as the slot's own colour is not
    // known here. "@coat*0.5" keeps "coat" as the slot and "*0.5" as the modifier.
    ParseValue(fmt::format("#00000000{}", text.substr(end)), paint.low);
    ParseValue(fmt::format("#FFFFFFFF{}", text.substr(end)), paint.high);
    return paint;
}

}  // namespace

ShapeBuilder::ShapeBuilder(const Element& holder, Geometry& geometry) : element(holder), _geometry(geometry) {}

// A point goes through the shape's own pose first, then the frame, then the outer transform.
// ReadPaints uses the element, which must therefore stay declared before the colours.
ShapeBuilder::ShapeBuilder(const ShapeBuilder& outer, const Element& shape, const Mat4& frame)
    : element(shape),
      _geometry(outer._geometry),
      _transform(outer._transform * frame * shape.GetPose().ToMatrix()),
      _colors(shape.Has("color") ? ReadPaints("color") : outer._colors),
      _glows(shape.Get("glow", outer._glows)),
      _twoSided(shape.Get("twoSided", outer._twoSided)),
      _minTier(outer._minTier),
      _maxTier(outer._maxTier) {
    // Tiers can only narrow: within 1 to 3, a child with 0 and 2 gets 1 to 2. A single number
    // raises the lower limit and leaves the upper one.
    const auto tiers = shape.Get("tier", std::vector<int>());
    if (!tiers.empty()) _minTier = std::max(_minTier, tiers[0]);
    if (tiers.size() > 1) _maxTier = std::min(_maxTier, tiers[1]);
}

size_t ShapeBuilder::GetCount(std::string_view name, int fallback, int minimum) const {
    const int count = element.Get(name, fallback);
    if (count < minimum) element.Fail(fmt::format("{} must be at least {}", name, minimum));
    return static_cast<size_t>(count);
}

Stripes ShapeBuilder::GetStripes(std::string_view name) const {
    Stripes stripes;
    std::vector<Paint>& known = _geometry.paints;
    // "color" is not read again here, so inherited colours and the choice made by WithStripe hold.
    for (Paint paint : name != "color" && element.Has(name) ? ReadPaints(name) : _colors) {
        paint.glows = _glows;
        paint.minTier = _minTier;
        paint.maxTier = _maxTier;
        // Glow and tiers are set before the search, so the same colour with other tiers is a paint
        // of its own. Asking again for the same stripes finds the known paints and adds nothing.
        const auto index = static_cast<size_t>(std::ranges::find(known, paint) - known.begin());
        if (index == known.size()) known.push_back(std::move(paint));
        stripes.paints.push_back(static_cast<uint16_t>(index));
    }
    return stripes;
}

ShapeBuilder ShapeBuilder::WithStripe(size_t turn) const {
    ShapeBuilder copy = *this;
    copy._colors = {_colors[turn % _colors.size()]};
    return copy;
}

void ShapeBuilder::AddTriangle(Vec3 a, Vec3 b, Vec3 c, uint16_t paint, uint8_t fadedCorners) const {
    Face face{{a, b, c}, {}, paint, fadedCorners};
    // The area is tested after the transform, so scale counts. In the final size, two legs of
    // 0.0003 at a right angle give 9e-8, and the triangle is dropped.
    for (Vec3& corner : face.corners) corner = _transform * Vec4(corner, 1);
    const Vec3 across = glm::cross(face.corners[1] - face.corners[0], face.corners[2] - face.corners[0]);
    const float area = glm::length(across);
    if (area < kLeastArea) return;

    // A mirror image runs the other way round.
    face.normal = across / std::copysign(area, glm::determinant(glm::mat3(_transform)));
    _geometry.faces.push_back(face);
    // The second face has the same corners in the same order; only its normal differs.
    if (_twoSided) {
        face.normal = -face.normal;
        _geometry.faces.push_back(face);
    }
}

void ShapeBuilder::AddFan(std::span<const Vec3> ring, uint16_t paint) const {
    // A ring of n points gives n - 2 triangles, and one with fewer than three gives none.
    for (size_t i = 2; i < ring.size(); ++i) AddTriangle(ring[0], ring[i - 1], ring[i], paint);
}

void ShapeBuilder::AddSkin(std::span<const Ring> rings, const std::function<uint16_t(size_t, size_t)>& paint) const {
    for (size_t along = 0; along + 1 < rings.size(); ++along) {
        const Ring& low = rings[along];
        const Ring& high = rings[along + 1];
        for (size_t i = 0; i + 1 < low.size(); ++i) {
            // Seen from outside, the quad runs along the lower ring and back along the upper one.
            // The upper ring must have at least as many points. Rings of n points make n - 1
            // quads.
            AddFan(std::array{low[i], low[i + 1], high[i + 1], high[i]}, paint(i, along));
        }
    }
}

void ShapeBuilder::AddSolid(std::vector<Ring> rings, const std::function<uint16_t(size_t, size_t)>& paint,
                            uint16_t lidPaint) const {
    // The first lid is reversed to face away from the solid. Both lids are made before the rings
    // are closed, so their fans get no repeated point.
    AddFan(Ring(rings.front().rbegin(), rings.front().rend()), lidPaint);
    AddFan(rings.back(), lidPaint);
    for (Ring& ring : rings) ring.push_back(ring.front());
    AddSkin(rings, paint);
}

std::vector<Paint> ShapeBuilder::ReadPaints(std::string_view name) const {
    std::vector<Paint> paints;
    for (const std::string& text : element.Get<std::vector<std::string>>(name)) {
        element.Locate([&] { paints.push_back(ParsePaint(text)); });
    }
    // An empty list would leave Stripes and WithStripe dividing by zero when they take colours in
    // turn.
    if (paints.empty()) element.Fail(fmt::format("{} is empty", name));
    return paints;
}
