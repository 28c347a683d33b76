#pragma once

#include "engine/core/Math.h"

/// The line y = k x + b through two points of the plane. A point that does not exist is given as (NaN, NaN).
struct Line {
    Line(Vec2 from, Vec2 to);

    static bool checkInvalid(double x, double y);

    /// True when just one of the two is vertical, or `target` is the steeper.
    bool existPoint(const Line& target) const;
    /// Where the lines cross. With `needCut`, only when that is within both segments.
    Vec2 getItPoint(const Line& target, bool needCut) const;
    /// The same, truncated to whole numbers before the segments are tested.
    Vec2 getItIntegerPoint(const Line& target, bool needCut) const;
    Vec2 getAndCheckItIntegerPoint(const Line& target, bool needCut) const;

    /// Infinite for a vertical line.
    double k;
    double b;
    double bigX;
    double bigY;
    Vec2 p1;
    Vec2 p2;
    /// The quadrant that the way from `p1` to `p2` points into, from 1 to 4.
    int quadrant;
};
