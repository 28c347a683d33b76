#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace PointUtils {

float GetDistance(Vec2 p1, Vec2 p2);
/// In degrees from the positive x axis, counter-clockwise, from -180 to 180.
float GetAngleByOffset(float dx, float dy);
/// From "x,y". Zero when there are fewer than two parts; throws when one is not a number.
glm::ivec2 ParseStringToPoint(std::string_view text);
Vec2 ParseStringToVector2(std::string_view text);
/// Whether any UI would take a pointer at that point of the screen.
bool IsPointerOverUIObject(float x, float y);

}  // namespace PointUtils
