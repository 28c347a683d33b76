/*
 * Builds boxes, faceted balls, stars and outlines, flat or with depth, from the attributes of one
 * element. Each function reads its numbers, works out corners in the shape's own space and hands
 * them to the ShapeBuilder, which transforms them, sets the normals and stores the faces. The
 * order of the corners decides which way a face looks, so rings run around +y, and outlines are
 * brought to positive area before they are cut up. Nothing is kept between calls, and a ball's
 * roughness comes from its seed.
 */
#include <algorithm>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/render/shapes/Polyline.h"
#include "engine/render/shapes/ShapeBuilder.h"
#include "engine/render/shapes/Shapes.h"

namespace {

using Triangle = std::array<Vec3, 3>;

/// A level rectangle whose corners are cut off by `cut`.
Ring MakeRectangle(Vec2 half, float y, float cut) {
    const float x = half.x;
    const float z = half.y;
    if (cut == 0) return {{x, y, z}, {x, y, -z}, {-x, y, -z}, {-x, y, z}};
    // Each pair of points is the two ends of one cut corner: half (1, 1) with a cut of 0.25 starts
    // with (0.75, 1) and (1, 0.75) as x and z. Box relies on this pairing for its lid.
    return {{x - cut, y, z},  {x, y, z - cut},  {x, y, cut - z},  {x - cut, y, -z},
            {cut - x, y, -z}, {-x, y, cut - z}, {-x, y, z - cut}, {cut - x, y, z}};
}

// Two poles and ten corners between them, 36 degrees apart and alternately above and below the
// middle. Each pass of the loop adds one triangle at either pole and two in the belt, which makes
// 20.
std::vector<Triangle> MakeIcosahedron() {
    constexpr int kAround = 5;
    const auto corner = [](int step) {
        // The remainder makes steps 10 and 11 the very same corners as 0 and 1, so the belt closes
        // without a rounding gap.
        const float angle = static_cast<float>(step % (2 * kAround)) * std::numbers::pi_v<float> / kAround;
        return glm::normalize(Vec3(std::sin(angle), step % 2 == 0 ? 0.5f : -0.5f, std::cos(angle)));
    };
    std::vector<Triangle> triangles;
    for (int i = 0; i < 2 * kAround; i += 2) {
        triangles.push_back({Vec3(0, 1, 0), corner(i), corner(i + 2)});
        triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
        triangles.push_back({corner(i + 1), corner(i + 3), corner(i + 2)});
        triangles.push_back({Vec3(0, -1, 0), corner(i + 3), corner(i + 1)});
    }
    return triangles;
}

/// Four triangles on the unit sphere for each one.
std::vector<Triangle> Subdivide(const std::vector<Triangle>& triangles) {
    std::vector<Triangle> finer;
    for (const auto& [a, b, c] : triangles) {
        // The midpoints are pushed out to the sphere. Two triangles that share an edge compute the
        // same midpoint for it, so no crack opens between them.
        const Vec3 ab = glm::normalize(a + b);
        const Vec3 bc = glm::normalize(b + c);
        const Vec3 ca = glm::normalize(c + a);
        finer.insert(finer.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
    }
    return finer;
}

/// From -1 to 1, and the same for all the triangles that share a corner.
float GetNoise(Vec3 corner, int seed) {
    // Rounding to a grid of 0.02 hides small differences between copies of a corner. On the unit
    // sphere each coordinate becomes 0 to 100, so base 101 gives each cell its own number: (0, 1,
    // 0) is cell (50, 100, 50), or 520200 with seed 0.
    const glm::ivec3 cell(glm::round(corner * 50.0f) + 50.0f);
    return RandomGenerator(((static_cast<uint64_t>(seed) * 101 + cell.x) * 101 + cell.y) * 101 + cell.z)
        .Range(-1.0f, 1.0f);
}

/// With a positive area, whichever way round it is written.
std::vector<Vec2> ReadOutline(const ShapeBuilder& shape) {
    const std::vector<Vec3> points = ReadPolyline(shape, Plane::Upright, true);
    std::vector<Vec2> outline(points.begin(), points.end());
    // Triangulate needs a positive area. A list that was written the other way round is reversed,
    // so its first edge then joins the last two points.
    if (GetSignedArea(outline) < 0) std::ranges::reverse(outline);
    return outline;
}

}  // namespace

void Shapes::Box(const ShapeBuilder& shape) {
    const auto size = shape.element.Get("size", Vec3(1));
    // With more than half the shortest side, opposite cuts would pass each other.
    const float bevel = std::min(shape.element.Get("bevel", 0.0f), std::min({size.x, size.y, size.z}) / 2);
    const Vec2 bottom = Vec2(size.x, size.z) * 0.5f;
    const Vec2 top = bottom * shape.element.Get("taper", Vec2(1));

    // The box stands on y = 0, and its bottom edge is not bevelled. Without a bevel the second
    // ring is already the lid.
    std::vector<Ring> rings{MakeRectangle(bottom, 0, bevel), MakeRectangle(top, size.y - bevel, bevel)};
    if (bevel > 0) {
        // The two ends of each cut corner meet in one corner of the lid.
        Ring& lid = rings.emplace_back();
        // Doubling the corners gives the lid eight points like the ring below, as AddSkin joins
        // points by index. The cut corners then end in triangles, because the other half of their
        // quads has no area.
        for (const Vec3& corner : MakeRectangle(top - bevel, size.y, 0)) lid.insert(lid.end(), 2, corner);
    }
    const uint16_t paint = shape.GetStripes()[0];
    shape.AddSolid(
        std::move(rings), [&](size_t, size_t) { return paint; }, shape.GetStripes("cap")[0]);
}

void Shapes::Ball(const ShapeBuilder& shape) {
    const float radius = shape.element.Get("radius", 1.0f);
    const float jitter = shape.element.Get("jitter", 0.0f);
    const int seed = shape.element.Get("seed", 0);
    std::vector<Triangle> triangles = MakeIcosahedron();
    const int detail = shape.element.Choose<int>("detail", {{"0", 0}, {"1", 1}, {"2", 2}});
    // Each round makes four times as many triangles: 20, 80, then 320.
    for (int i = 0; i < detail; ++i) triangles = Subdivide(triangles);

    const Stripes stripes = shape.GetStripes();
    RandomGenerator speckle(static_cast<uint64_t>(seed));
    // The noise is looked up by the corner on the unit sphere, before it is moved, so triangles
    // that meet there stay joined. Radius 2 with jitter 0.1 puts corners between 1.8 and 2.2 from
    // the middle.
    const auto place = [&](Vec3 corner) { return corner * radius * (1 + jitter * GetNoise(corner, seed)); };
    for (const auto& [a, b, c] : triangles) {
        shape.AddTriangle(place(a), place(b), place(c),
                          stripes[speckle.Range(0, static_cast<int>(stripes.paints.size()))]);
    }
}

void Shapes::Star(const ShapeBuilder& shape) {
    // Even corners are tips and odd ones are notches. The count is even, so the last step of the
    // loop lands on a tip again, where it began.
    const size_t corners = 2 * shape.GetCount("tips", 5, 2);
    const float radius = shape.element.Get("radius", 1.0f);
    const float inner = shape.element.Get("inner", radius * 0.5f);
    const Vec3 back(0, 0, shape.element.Get("depth", radius * 0.5f) / 2);
    const auto corner = [&](size_t i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(corners);
        return Vec3(std::sin(angle), std::cos(angle), 0) * (i % 2 == 0 ? radius : inner);
    };
    const Stripes stripes = shape.GetStripes();
    // Both sides rise to a point in the middle, half the depth away. The corners run clockwise as
    // seen from +z, so the front swaps them to face +z. With two colours, each tip is split down
    // its length.
    for (size_t i = 0; i < corners; ++i) {
        shape.AddTriangle(-back, corner(i), corner(i + 1), stripes[i]);
        shape.AddTriangle(back, corner(i + 1), corner(i), stripes[i]);
    }
}

void Shapes::Extrude(const ShapeBuilder& shape) {
    const std::vector<Vec2> outline = ReadOutline(shape);
    const float half = shape.element.Get("depth", 0.0f) / 2;
    const uint16_t paint = shape.GetStripes()[0];
    // The back face takes the corners in reverse, so that it looks towards -z. With no depth the
    // two faces lie back to back, and the walls have no area and are dropped.
    for (const auto& [a, b, c] : Triangulate(outline)) {
        shape.AddTriangle({a, half}, {b, half}, {c, half}, paint);
        shape.AddTriangle({c, -half}, {b, -half}, {a, -half}, paint);
    }

    std::array<Ring, 2> rims;
    // One step more than there are points repeats the first one, which AddSkin needs to close the
    // wall: four points give rims of five and four walls.
    for (size_t i = 0; i <= outline.size(); ++i) {
        rims[0].emplace_back(outline[i % outline.size()], -half);
        rims[1].emplace_back(outline[i % outline.size()], half);
    }
    const Stripes sides = shape.GetStripes("side");
    shape.AddSkin(rims, [&](size_t around, size_t) { return sides[around]; });
}

void Shapes::Patch(const ShapeBuilder& shape) {
    const uint16_t paint = shape.GetStripes()[0];
    for (const auto& [a, b, c] : Triangulate(ReadOutline(shape))) {
        // The outline's y becomes z, which turns its direction round as seen from above. Taking
        // the corners backwards makes the patch face up.
        shape.AddTriangle({c.x, 0, c.y}, {b.x, 0, b.y}, {a.x, 0, a.y}, paint);
    }
}
