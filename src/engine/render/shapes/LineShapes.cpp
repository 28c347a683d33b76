/*
 * Builds shapes that follow a line: solid beams and tubes, flat ribbons, and copies of child
 * shapes set out at even distances. The points come from two ends or from ReadPolyline, and
 * MakeSections gives each one a centre and two axes across the line. Sweep and Ribbon then place
 * corners on those axes and join section to section, while Along uses the centres alone.
 * Neighbouring points must differ, since the direction between them is normalised. Sections stay
 * in line order, because colours and taper go by their index.
 */
#include <algorithm>
#include <numbers>

#include "engine/render/shapes/Polyline.h"
#include "engine/render/shapes/ShapeBuilder.h"
#include "engine/render/shapes/Shapes.h"

namespace {

/// Limits how far a sharp corner sticks out.
constexpr float kLeastMitreCosine = 0.5f;
/// A direction with a smaller level part is too steep to tell right from left.
constexpr float kLeastLevelPart = 0.2f;

/// The cross-section at a point of a line. At a corner the axes are stretched, so that the line keeps its width.
struct Section {
    // Includes the offset, so Along measures its distances on the moved line.
    Vec3 center;
    Vec3 right;
    Vec3 up;
};

/// A closed line ends with its first section again. "offset" moves the line to the right and up.
std::vector<Section> MakeSections(const ShapeBuilder& shape, const std::vector<Vec3>& points, bool closed) {
    const auto offset = shape.element.Get("offset", Vec2(0));
    const size_t count = points.size();
    // The remainder leads from the last point back to the first, which a closed line needs. An
    // open line does not ask for that direction.
    const auto direction = [&](size_t from) { return glm::normalize(points[(from + 1) % count] - points[from]); };
    std::vector<Section> sections;
    Vec3 right(1, 0, 0);
    for (size_t i = 0; i < count; ++i) {
        const Vec3 in = direction(i > 0 ? i - 1 : closed ? count - 1 : 0);
        const Vec3 out = closed || i + 1 < count ? direction(i) : in;
        // Halfway between the directions before and after the point. Where the line turns straight
        // back they cancel out, and the incoming one is used instead of normalising zero.
        const Vec3 forward = glm::length(in + out) > 1e-3f ? glm::normalize(in + out) : in;

        // Level where that can be told, and not flipping over when the line loops upside down.
        const Vec3 level = glm::cross(Vec3(0, 1, 0), forward);
        // The cross product's length is the level part of the direction. On a steep stretch the
        // previous axis is kept, or +x at the start, so a vertical beam still has a defined
        // cross-section.
        if (glm::length(level) > kLeastLevelPart) right = i > 0 && glm::dot(level, right) < 0 ? -level : level;
        // Removes what points along the line, so that the axes stay at right angles even when the
        // old one was kept.
        right = glm::normalize(right - forward * glm::dot(right, forward));

        const Vec3 bend = glm::length(out - in) > 1e-3f ? glm::normalize(out - in) : Vec3(0);
        // The dot product is the cosine of half the turn. A right angle gives 0.707, so the axes
        // grow 1.41 times in the direction of the bend; from a turn of 120 degrees on, the factor
        // stays at 2.
        const float stretch = 1 / std::max(glm::dot(in, forward), kLeastMitreCosine) - 1;
        const auto mitre = [&](Vec3 axis) { return axis + bend * glm::dot(axis, bend) * stretch; };
        Section& section = sections.emplace_back(Section{points[i], mitre(right), mitre(glm::cross(forward, right))});
        // The stretched axes are used here too, so an offset line keeps its distance from the
        // original around a mitred corner.
        section.center += section.right * offset.x + section.up * offset.y;
    }
    if (closed) sections.push_back(sections.front());
    return sections;
}

std::vector<Section> ReadSections(const ShapeBuilder& shape) {
    const bool closed = shape.element.Get("closed", false);
    return MakeSections(shape, ReadPolyline(shape, Plane::Ground, closed), closed);
}

/// What "taper" leaves of the width at a section.
float GetTaper(const ShapeBuilder& shape, size_t section, size_t count) {
    // Goes by the number of the section and not by distance: a taper of 0 over five sections gives
    // 1, 0.75, 0.5, 0.25 and 0. There must be at least two sections.
    return glm::mix(1.0f, shape.element.Get("taper", 1.0f),
                    static_cast<float>(section) / static_cast<float>(count - 1));
}

void Sweep(const ShapeBuilder& shape, const std::vector<Section>& sections) {
    // Dividing by the cosine of half a step turns the distance to a flat into the distance to a
    // corner. A width of 0.3 with four sides gives 0.15 / 0.707 = 0.212, and corners at 45 degrees
    // make a square 0.3 wide.
    const size_t sides = shape.GetCount("sides", 4, 3);
    const float halfStep = std::numbers::pi_v<float> / static_cast<float>(sides);
    // The width is between the flats, one of which faces down.
    const Vec2 radii = shape.element.Get("width", Vec2(0.3f)) * 0.5f / std::cos(halfStep);
    std::vector<Ring> rings;
    for (const auto& [center, right, up] : sections) {
        // The number of rings so far is the index of this section, so it must be read before the
        // new ring is added.
        const Vec2 reach = radii * GetTaper(shape, rings.size(), sections.size());
        Ring& ring = rings.emplace_back();
        for (size_t side = 0; side < sides; ++side) {
            // Odd multiples of half a step, counted from straight down, put a flat and not a
            // corner at the bottom.
            const float angle = halfStep * static_cast<float>(2 * side + 1);
            ring.push_back(center + right * reach.x * std::sin(angle) - up * reach.y * std::cos(angle));
        }
    }
    // The colour changes at each section, so a line with more "smooth" steps has more and shorter
    // stripes.
    const Stripes stripes = shape.GetStripes();
    shape.AddSolid(
        std::move(rings), [&](size_t, size_t along) { return stripes[along]; }, stripes[0]);
}

}  // namespace

void Shapes::Beam(const ShapeBuilder& shape) {
    const auto from = shape.element.Get("from", Vec3(0));
    const auto to = shape.element.Get<Vec3>("to");
    // A beam without length has no direction to build a section from.
    if (from == to) shape.element.Fail("has no length");
    // Pieces do not change the beam's outline. They give the colours more places to change: four
    // pieces are five points and four stripes.
    const size_t pieces = shape.GetCount("pieces", 1, 1);
    std::vector<Vec3> points;
    for (size_t i = 0; i <= pieces; ++i) {
        points.push_back(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(pieces)));
    }
    Sweep(shape, MakeSections(shape, points, false));
}

void Shapes::Tube(const ShapeBuilder& shape) {
    Sweep(shape, ReadSections(shape));
}

void Shapes::Ribbon(const ShapeBuilder& shape) {
    const std::vector<Section> sections = ReadSections(shape);
    const float half = shape.element.Get("width", 1.0f) / 2;
    std::vector<Ring> rungs;
    for (const Section& section : sections) {
        const Vec3 reach = section.right * half * GetTaper(shape, rungs.size(), sections.size());
        // In this order the quads face the section's up side. The underside is there only when the
        // shape is two-sided.
        rungs.push_back({section.center + reach, section.center - reach});
    }
    const Stripes stripes = shape.GetStripes();
    shape.AddSkin(rungs, [&](size_t, size_t along) { return stripes[along]; });
}

void Shapes::Along(const ShapeBuilder& shape) {
    const std::vector<Section> sections = ReadSections(shape);
    std::vector<float> distances{0};
    for (size_t i = 1; i < sections.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(sections[i - 1].center, sections[i].center));
    }
    const float spacing = shape.element.Get("spacing", 1.0f);
    if (spacing <= 0) shape.element.Fail("spacing must be positive");
    // Rounds to the nearest whole number of copies, so the real gap can differ from the spacing: a
    // length of 10 with a spacing of 3 gives three copies at 1.67, 5 and 8.33.
    const size_t count =
        shape.GetCount("count", std::max(1, static_cast<int>(std::lround(distances.back() / spacing))), 1);
    const bool tilts = shape.element.Get("tilt", false);

    // Distances grow from copy to copy, so the search goes on from the last span. Half a step is
    // left at either end, which keeps each distance below the full length and the index in range.
    size_t span = 0;
    for (size_t i = 0; i < count; ++i) {
        const float distance = distances.back() * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        while (distances[span + 1] < distance) ++span;
        const Vec3 from = sections[span].center;
        const Vec3 forward = glm::normalize(sections[span + 1].center - from);
        // Without "tilt" the height is taken out of the direction, so that the children stay
        // upright on a slope.
        const Pose pose{from + forward * (distance - distances[span]), LookRotation(forward * Vec3(1, tilts, 1))};
        // Each copy builds the children again with the next colour. A child that has its own
        // colour keeps it.
        AddChildren(shape.WithStripe(i), pose.ToMatrix());
    }
}
