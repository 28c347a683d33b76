#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class BoxCollider;
class Driver;
class Scene;

/// Whether the target is "hall" or of the form "slot:3".
bool IsParkPlace(std::string_view target);
/// Empty while there is no park. Throws when it has no such place.
Ref<BoxCollider> FindParkPlace(Scene& scene, std::string_view target);
/// Drags the park until a finger can touch the place, and says where, in pixels from the top left. When no dragging
/// helps, it is the place's centre under whatever covers it. Throws when that is off the screen.
Vec2 ReachParkPlace(Driver& driver, std::string_view target);
/// Drags the park so that a point, in the engine's pixels, comes nearer to the middle of the screen. False when the UI
/// leaves no ground to take hold of.
bool DragTowardsMiddle(Driver& driver, Vec2 point);
