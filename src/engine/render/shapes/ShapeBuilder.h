#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/Element.h"
#include "engine/render/Geometry.h"

/// Points that run around a triangle's normal, or a solid's axis, as +z, +x, -z run around +y.
using Ring = std::vector<Vec3>;

/// Colours that are taken in turn.
struct Stripes {
    std::vector<uint16_t> paints;

    uint16_t operator[](size_t turn) const { return paints[turn % paints.size()]; }
};

/// One shape's element, with the place and the paint that it has from the groups around it. It adds the shape's
/// triangles to a geometry.
class ShapeBuilder {
public:
    /// For the element that holds the outermost shapes.
    ShapeBuilder(const Element& holder, Geometry& geometry);
    /// For a child of `outer`'s element, which `frame` moves after its own pose.
    ShapeBuilder(const ShapeBuilder& outer, const Element& shape, const Mat4& frame);

    /// A whole number of at least `minimum`.
    size_t GetCount(std::string_view name, int fallback, int minimum) const;
    /// The colours of an attribute, or else the shape's own.
    Stripes GetStripes(std::string_view name = "color") const;
    /// A copy that has only one of the colours.
    ShapeBuilder WithStripe(size_t turn) const;

    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, uint16_t paint, uint8_t fadedCorners = 0) const;
    /// The ring is convex.
    void AddFan(std::span<const Vec3> ring, uint16_t paint) const;
    /// Joins each ring to the next. A ring that closes repeats its first point.
    void AddSkin(std::span<const Ring> rings, const std::function<uint16_t(size_t around, size_t along)>& paint) const;
    /// A skin over rings that do not repeat their first point, with a lid on both ends.
    void AddSolid(std::vector<Ring> rings, const std::function<uint16_t(size_t around, size_t along)>& paint,
                  uint16_t lidPaint) const;

    const Element& element;

private:
    std::vector<Paint> ReadPaints(std::string_view name) const;

    Geometry& _geometry;
    Mat4 _transform{1};
    std::vector<Paint> _colors{Paint()};
    bool _glows = false;
    bool _twoSided = false;
    int _minTier = Paint().minTier;
    int _maxTier = Paint().maxTier;
};
