/*
 * Reads a list of points, refines it into a line and cuts closed outlines into triangles.
 * ReadPolyline drops repeated points, then walks the spans and samples each as a straight piece, a
 * curve or a hanging arc. GetSignedArea tells which way an outline runs, and a caller must use it
 * to bring the outline to positive area before Triangulate, whose test for convex corners depends
 * on that.
 */
#include "engine/render/shapes/Polyline.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/shapes/ShapeBuilder.h"

namespace {

constexpr int kDefaultSagSteps = 6;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

std::vector<Vec3> ReadPoints(const Element& element, Plane plane) {
    std::vector<Vec3> points;
    const auto list = element.Get<std::string>("points");
    for (const std::string_view text : SplitList(list, ',')) {
        Vec3 point;
        element.Locate([&] { ParseValue(text, point); });
        // A second number that landed in y belongs in z on the ground: "3 4" is x 3 and z 4. With
        // three numbers the height is given and stays in y.
        if (plane == Plane::Ground && SplitList(text, ' ').size() == 2) std::swap(point.y, point.z);
        // A repeated point would make a span without length, which has no direction.
        if (points.empty() || point != points.back()) points.push_back(point);
    }
    return points;
}

/// The curve from b to c that passes smoothly on to a and d. Its tangents are scaled by the span's own length, so
/// that a short span between long ones does not overshoot.
Vec3 Interpolate(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    // At the end of an open line a equals b, so the tangent becomes simply c - b. The distance
    // between b and c must not be zero.
    const float span = glm::distance(b, c);
    const Vec3 leaving = (c - a) * span / (glm::distance(a, b) + span);
    const Vec3 arriving = (d - b) * span / (glm::distance(c, d) + span);
    return glm::mix(b, c, t * t * (3 - 2 * t)) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

// True when the corner b can be cut off. A straight corner counts as well: its triangle has no
// area, but the point must go for the outline to shrink. Points on the new edge from c to a block
// the cut, while points on the two old edges do not.
bool IsEar(Vec2 a, Vec2 b, Vec2 c, const std::vector<Vec2>& outline) {
    if (Cross(b - a, c - b) < 0) return false;
    return std::ranges::none_of(outline, [&](Vec2 point) {
        return point != a && point != b && point != c && Cross(b - a, point - a) > 0 && Cross(c - b, point - b) > 0 &&
               Cross(a - c, point - c) >= 0;
    });
}

}  // namespace

std::vector<Vec3> ReadPolyline(const ShapeBuilder& shape, Plane plane, bool closed) {
    std::vector<Vec3> points = ReadPoints(shape.element, plane);
    if (closed && points.size() > 1 && points.front() == points.back()) points.pop_back();
    if (points.size() < (closed ? 3u : 2u)) shape.element.Fail("has too few points");
    const float sag = shape.element.Get("sag", 0.0f);
    // With one step, only the start of each span is sampled, so the line keeps its given points
    // and straight edges.
    const size_t steps = shape.GetCount("smooth", sag == 0 ? 1 : kDefaultSagSteps, 1);

    const int count = static_cast<int>(points.size());
    // Neighbours beyond the ends wrap round on a closed line; on an open one the end point is
    // repeated.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Vec3> line;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        for (size_t step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // The drop is 0 at both points and exactly "sag" halfway, as 4 * 0.5 * 0.5 is 1. A
            // line that sags is not rounded as well.
            line.push_back(sag == 0 ? Interpolate(at(i - 1), at(i), at(i + 1), at(i + 2), t)
                                    : glm::mix(at(i), at(i + 1), t) - Vec3(0, 4 * sag * t * (1 - t), 0));
        }
    }
    // Each span leaves its end to the next one, so an open line lacks its last point. Three points
    // that sag give 2 * 6 + 1 = 13.
    if (!closed) line.push_back(points.back());
    return line;
}

float GetSignedArea(const std::vector<Vec2>& outline) {
    float twice = 0;
    // Each product is twice the signed area of the triangle from the origin to one edge. What lies
    // outside the outline cancels out.
    for (size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice / 2;
}

std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    // Cuts off one corner at a time, so n points give n - 2 triangles. After a cut the search
    // moves on past the next corner, which spreads the cuts around the outline. More misses in a
    // row than there are points means a whole lap found nothing to cut.
    for (size_t tip = 0, misses = 0; outline.size() > 3; ++tip) {
        const size_t count = outline.size();
        tip %= count;
        const std::array corners{outline[(tip + count - 1) % count], outline[tip], outline[(tip + 1) % count]};
        if (IsEar(corners[0], corners[1], corners[2], outline)) {
            triangles.push_back(corners);
            outline.erase(outline.begin() + static_cast<ptrdiff_t>(tip));
            misses = 0;
        } else if (++misses > count) {
            throw std::invalid_argument("the outline crosses itself");
        }
    }
    triangles.push_back({outline[0], outline[1], outline[2]});
    return triangles;
}
