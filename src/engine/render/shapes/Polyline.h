#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

class ShapeBuilder;

/// What two numbers mean in a list of points.
enum class Plane { Upright, Ground };

/// The shape's "points", hung by "sag" or rounded by "smooth". A closed line does not repeat its first point.
std::vector<Vec3> ReadPolyline(const ShapeBuilder& shape, Plane plane, bool closed);

/// Positive when the outline runs from +x towards +y.
float GetSignedArea(const std::vector<Vec2>& outline);

/// Cuts an outline of positive area, which may be concave, into triangles. Throws when it crosses itself.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline);
