/*
 * Finds where two lines cross, working in double and narrowing to Vec2 only at the end. The
 * getters share Cross for the point and Cut for the optional test against both segments.
 */
#include "world/scene/Line.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// NaN is unequal even to itself, so a result must be tested with checkInvalid, not with ==.
constexpr Vec2 kNoPoint{std::numeric_limits<float>::quiet_NaN()};

// Ties count as right and up: straight down gives 4, straight left gives 2.
int GetQuadrant(Vec2 from, Vec2 to) {
    if (from.x > to.x) return from.y > to.y ? 3 : 2;
    return from.y > to.y ? 4 : 1;
}

/// Whether it runs up or down.
bool IsVertical(const Line& line) {
    return std::isinf(line.k);
}

glm::dvec2 Cross(const Line& one, const Line& other) {
    // A vertical line has no usable `k` or `b`, so its x is put into the other line's equation.
    if (IsVertical(one)) return {one.p1.x, other.k * one.p1.x + other.b};
    // For y = 2x + 1 and y = -x + 7, x is (7 - 1) / (2 + 1) = 2 and y is 5. Parallel lines divide
    // by zero, and the infinite or NaN result fails Spans.
    const double x = IsVertical(other) ? other.p1.x : (other.b - one.b) / (one.k - other.k);
    return {x, one.k * x + one.b};
}

bool Spans(const Line& line, glm::dvec2 point) {
    return point.x <= line.bigX && point.y <= line.bigY && point.x >= std::min(line.p1.x, line.p2.x) &&
           point.y >= std::min(line.p1.y, line.p2.y);
}

Vec2 Cut(glm::dvec2 point, const Line& one, const Line& other, bool needCut) {
    return !needCut || (Spans(one, point) && Spans(other, point)) ? Vec2(point) : kNoPoint;
}

}  // namespace

// Equal x values divide by zero, which yields the infinite slope that marks a vertical line. `b`
// is computed from `k`, so `k` must stay declared before it.
Line::Line(Vec2 from, Vec2 to)
    : k((double{to.y} - from.y) / (double{to.x} - from.x)),
      b(from.y - k * from.x),
      bigX(std::max(from.x, to.x)),
      bigY(std::max(from.y, to.y)),
      p1(from),
      p2(to),
      quadrant(GetQuadrant(from, to)) {}

bool Line::checkInvalid(double x, double y) {
    return std::isnan(x) || std::isnan(y);
}

bool Line::existPoint(const Line& target) const {
    // Only a line drawn upwards counts as vertical here; one drawn downwards falls to the comparison of slopes.
    const auto isUpwards = [](const Line& line) { return line.k == std::numeric_limits<double>::infinity(); };
    if (isUpwards(*this) || isUpwards(target)) return isUpwards(*this) != isUpwards(target);
    // The order of the lines matters: slopes 1 and 2 give true, 2 and 1 give false, and equal
    // slopes give false.
    const auto difference = static_cast<float>(target.k - k);
    return difference > 1e-5f || std::isnan(difference);
}

Vec2 Line::getItPoint(const Line& target, bool needCut) const {
    return Cut(Cross(*this, target), *this, target, needCut);
}

Vec2 Line::getItIntegerPoint(const Line& target, bool needCut) const {
    // Truncation goes towards zero, so (2.7, -3.4) becomes (2, -3). That can push a crossing off a
    // segment which begins at x = 2.5, and the result is then no point.
    return Cut(glm::trunc(Cross(*this, target)), *this, target, needCut);
}

Vec2 Line::getAndCheckItIntegerPoint(const Line& target, bool needCut) const {
    return existPoint(target) ? getItIntegerPoint(target, needCut) : kNoPoint;
}
