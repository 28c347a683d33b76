/*
 * Turns a profile of radii and heights about the y axis to make lathed shapes, cylinders, cones,
 * spheres, domes, rings and discs. Most functions only work out a profile and pass it to Turn,
 * which makes one ring for each profile point, joins them with a skin and adds a hem if there is
 * one. The direction of the profile decides which side is lit: upwards faces out, and inwards
 * faces up. Caps and soft discs need more than a skin, so they call MakeRings themselves.
 */
#include "engine/render/shapes/ShapeBuilder.h"
#include "engine/render/shapes/Shapes.h"

namespace {

constexpr int kDefaultSides = 12;
constexpr size_t kScallopEdges = 4;

/// Radius and height. What lies to its right, walking along it, is the outside.
using Profile = std::vector<Vec2>;

/// The cosine and the sine.
Vec2 OnCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// A ring has one point more than it has sides, so a full circle of 12 sides has 13 points, the
// last on top of the first. With a smaller arc, the last point is the far end.
std::vector<Ring> MakeRings(const ShapeBuilder& shape, const Profile& profile) {
    const size_t sides = shape.GetCount("sides", kDefaultSides, 1);
    const float start = shape.element.Get("start", 0.0f);
    const float step = shape.element.Get("arc", 360.0f) / static_cast<float>(sides);
    if (step <= 0) shape.element.Fail("arc must be positive");
    std::vector<Ring> rings(profile.size());
    for (size_t side = 0; side <= sides; ++side) {
        const Vec2 turn = OnCircle(start + step * static_cast<float>(side));
        for (size_t i = 0; i < profile.size(); ++i) {
            // Degree 0 is at -z and 90 at -x. This is the direction that Ring asks for, so skins
            // and fans face outwards and up.
            rings[i].emplace_back(-turn.y * profile[i].x, profile[i].y, -turn.x * profile[i].x);
        }
    }
    return rings;
}

/// Hangs a scallop from each edge of the ring.
void AddHem(const ShapeBuilder& shape, const Ring& ring, float depth, size_t stripeWidth) {
    const Stripes stripes = shape.GetStripes("hemColor");
    for (size_t side = 0; side + 1 < ring.size(); ++side) {
        Ring scallop;
        for (size_t i = 0; i <= kScallopEdges; ++i) {
            // Half a circle from one end of the edge to the other, in steps of 45 degrees. The
            // middle point hangs lowest, by the full depth. The five points are convex, as AddFan
            // needs.
            const Vec2 curve = OnCircle(180.0f * static_cast<float>(i) / kScallopEdges);
            scallop.push_back(glm::mix(ring[side], ring[side + 1], 0.5f - curve.x * 0.5f) -
                              Vec3(0, depth * curve.y, 0));
        }
        // Uses the same stripe width as the wall, so the scallops line up with its stripes.
        shape.AddFan(scallop, stripes[side / stripeWidth]);
    }
}

void Turn(const ShapeBuilder& shape, const Profile& profile) {
    const std::vector<Ring> rings = MakeRings(shape, profile);
    const size_t stripeWidth = shape.GetCount("stripe", 1, 1);
    const bool banded = shape.element.Has("bands");
    const Stripes stripes = shape.GetStripes(banded ? "bands" : "color");
    // Bands change colour from one profile point to the next, stripes around the axis. With 12
    // sides and a "stripe" of 3, the colour changes every three sides.
    shape.AddSkin(rings, [&](size_t around, size_t along) { return stripes[banded ? along : around / stripeWidth]; });
    // The hem hangs from the first profile point, which is the lower edge of a cylinder, cone or
    // dome.
    if (float depth = 0; shape.element.Read("hem", depth)) AddHem(shape, rings.front(), depth, stripeWidth);
}

/// Part of an ellipse, from below.
Profile MakeCurve(Vec2 center, Vec2 radii, float from, float to, size_t edges) {
    Profile profile;
    for (size_t i = 0; i <= edges; ++i) {
        Vec2 point = OnCircle(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(edges)));
        // Exactly on the axis, so that a pole has no slivers.
        if (std::abs(point.x) < 1e-5f) point.x = 0;
        // The radius is snapped before the centre is added. At 90 degrees the cosine comes out as
        // a tiny number and not 0, which would give the pole a ring of its own.
        profile.push_back(center + radii * point);
    }
    return profile;
}

}  // namespace

void Shapes::Lathe(const ShapeBuilder& shape) {
    const auto profile = shape.element.Get<Profile>("profile");
    if (profile.size() < 2) shape.element.Fail("the profile needs two points");
    Turn(shape, profile);
}

void Shapes::Cylinder(const ShapeBuilder& shape) {
    const float radius = shape.element.Get("radius", 1.0f);
    const float height = shape.element.Get("height", 1.0f);
    const Profile wall{{radius, 0}, {shape.element.Get("top", radius), height}};
    Turn(shape, wall);
    if (shape.element.Get("open", false)) return;

    const std::vector<Ring> rings = MakeRings(shape, wall);
    const uint16_t paint = shape.GetStripes("cap")[0];
    // A full circle leaves out the repeated last point. With "arc" that point is a real corner,
    // and the cap is closed by a straight edge between the two ends.
    const size_t corners = rings[0].size() - (shape.element.Has("arc") ? 0 : 1);
    // The first points of the lower ring in reverse, so that the cap faces down: with 12 sides,
    // points 11 to 0.
    shape.AddFan(Ring(rings[0].rend() - static_cast<ptrdiff_t>(corners), rings[0].rend()), paint);
    shape.AddFan(std::span(rings[1]).first(corners), paint);
}

void Shapes::Cone(const ShapeBuilder& shape) {
    // The profile ends on the axis, so half of each quad has no area and is dropped. There is no
    // base.
    Turn(shape, {{shape.element.Get("radius", 1.0f), 0}, {0, shape.element.Get("height", 1.0f)}});
}

void Shapes::Sphere(const ShapeBuilder& shape) {
    // From the lowest to the highest point, so the surface faces out. Five rings are steps of 36
    // degrees.
    Turn(shape, MakeCurve(Vec2(0), Vec2(shape.element.Get("radius", 1.0f)), -90, 90, shape.GetCount("rings", 5, 2)));
}

void Shapes::Dome(const ShapeBuilder& shape) {
    const float radius = shape.element.Get("radius", 1.0f);
    Turn(shape,
         MakeCurve(Vec2(0), {radius, shape.element.Get("height", radius)}, 0, 90, shape.GetCount("rings", 3, 1)));
}

void Shapes::Torus(const ShapeBuilder& shape) {
    const Vec2 center(shape.element.Get("radius", 1.0f), 0);
    // A full circle around a centre that lies off the axis. Its width and height can differ.
    Turn(shape,
         MakeCurve(center, shape.element.Get("width", Vec2(0.5f)) * 0.5f, 0, 360, shape.GetCount("rings", 4, 3)));
}

void Shapes::Disc(const ShapeBuilder& shape) {
    const float radius = shape.element.Get("radius", 1.0f);
    const float inner = shape.element.Get("inner", 0.0f);
    // Walking from the rim inwards makes the disc face up. Here "inner" is the radius of a hole.
    if (!shape.element.Get("soft", false)) return Turn(shape, {{radius, 0}, {inner, 0}});

    const std::vector<Ring> rings = MakeRings(shape, {{radius, 0}, {inner, 0}});
    const Ring& rim = rings[0];
    const Ring& core = rings[1];
    const uint16_t paint = shape.GetStripes()[0];
    // With "soft", the inner part is filled and keeps its full colour, and the fade lies between
    // it and the rim.
    shape.AddFan(core, paint);
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        // Each bit marks one corner by its position. Both triangles mark just the corners on the
        // rim, so the fade agrees along their shared edge.
        shape.AddTriangle(rim[i], rim[i + 1], core[i + 1], paint, 0b011);
        shape.AddTriangle(rim[i], core[i + 1], core[i], paint, 0b001);
    }
}
