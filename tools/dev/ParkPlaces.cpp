/*
 * Finds the hall or a slot in the park, and drags the ground until a finger can touch it.
 * ReachParkPlace takes turns between trying spots on the place's collider and dragging it towards
 * the middle of the screen. A spot will do if no UI covers it and a ray through it reaches the
 * place. All of this is in the engine's pixels, which are flipped only where they pass to or from
 * the Driver.
 */
#include "dev/ParkPlaces.h"

#include <fmt/core.h>

#include <optional>
#include <stdexcept>

#include "dev/Driver.h"
#include "engine/assets/Values.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "world/building/BuildingCenter.h"
#include "world/building/BuildingModel.h"

namespace {

constexpr std::string_view kHall = "hall";
constexpr std::string_view kSlotPrefix = "slot:";
constexpr int kMostDrags = 8;
/// In pixels. The game takes a much shorter drag for a tap.
constexpr float kShortestDrag = 160;
constexpr double kGlideSeconds = 0.8;
/// Spots to try, as fractions of a thing's size from its middle.
constexpr Vec2 kSpots[] = {{0, 0},         {0, -0.3f},    {-0.3f, 0},    {0.3f, 0},   {0, 0.3f},
                           {-0.3f, -0.3f}, {0.3f, -0.3f}, {-0.3f, 0.3f}, {0.3f, 0.3f}};

bool IsClear(Vec2 point) {
    return Canvas::GetPixelRect().Contains(point) && !EventSystem::HitTest(point);
}

Vec2 ToScreen(const BoxCollider& place, Vec2 spot) {
    // A spot lies flat on the ground, so its y goes to the collider's z and the height stays at
    // the centre. With a width of 4, a spot at -0.3 is 1.2 from the middle.
    const Vec3 local = place.center + place.size * Vec3(spot.x, 0, spot.y);
    return Camera::Main()->WorldToScreenPoint(place.GetNode().TransformPoint(local));
}

/// On a slot with an attraction only that counts, since its ground ignores taps during a show.
bool Reaches(Vec2 point, const BoxCollider& place) {
    const Ref<BoxCollider> hit = BoxCollider::Raycast(Camera::Main()->ScreenPointToRay(point));
    if (!hit) return false;
    // A direct hit on the place counts only while no building model stands on it.
    if (hit == &place) return !place.GetNode().GetComponentInDirectChildren<BuildingModel>();
    // Something else was hit. It counts as standing on the place if its node lies within the
    // collider's sides, seen in the place's own space and whatever its height: for a width of 4,
    // less than 2 from the centre.
    const Vec3 offset = place.GetNode().InverseTransformPoint(hit->GetNode().GetPosition()) - place.center;
    return std::abs(offset.x) < place.size.x / 2 && std::abs(offset.z) < place.size.z / 2;
}

std::optional<Vec2> FindTouchPoint(const BoxCollider& place) {
    // The middle is tried first, and the corners only when the nearer spots fail.
    for (const Vec2 spot : kSpots) {
        const Vec2 point = ToScreen(place, spot);
        if (IsClear(point) && Reaches(point, place)) return point;
    }
    return std::nullopt;
}

}  // namespace

bool DragTowardsMiddle(Driver& driver, Vec2 point) {
    const Rect screen = Canvas::GetPixelRect();
    const Vec2 way = screen.Center() - point;
    const float length = glm::length(way);
    // A point exactly in the middle, perhaps under some UI, gives no direction and would divide by
    // zero, so the drag goes straight up.
    const Vec2 direction = length > 0 ? way / length : Vec2(0, 1);
    for (const Vec2 spot : kSpots) {
        const Vec2 from = screen.Center() + spot * screen.Size();
        if (!IsClear(from)) continue;
        // On a screen 720 wide the drag is 160 to 360 long: a point 50 away gets 160, and one 900
        // away gets 360. The inner max keeps the upper bound from falling below the lower one on
        // narrow screens, which std::clamp does not allow.
        const Vec2 to = from + direction * std::clamp(length, kShortestDrag, std::max(kShortestDrag, screen.max.x / 2));
        driver.Drag(driver.FlipVertically(from), driver.FlipVertically(to));
        driver.Wait(kGlideSeconds);
        return true;
    }
    return false;
}

bool IsParkPlace(std::string_view target) {
    return target == kHall || target.starts_with(kSlotPrefix);
}

Ref<BoxCollider> FindParkPlace(Scene& scene, std::string_view target) {
    const Ref<BuildingCenter> park = scene.GetTop().GetComponentInChildren<BuildingCenter>();
    if (!park) return nullptr;
    if (target == kHall) return park->mainBuilding;
    int slot = 0;
    ParseValue(target.substr(kSlotPrefix.size()), slot);
    if (slot < 0 || slot >= std::ssize(park->slotColliders)) {
        throw std::invalid_argument(fmt::format("the park has no slot {}", slot));
    }
    return park->slotColliders[slot];
}

Vec2 ReachParkPlace(Driver& driver, std::string_view target) {
    const Ref<BoxCollider> place = FindParkPlace(driver.GetApp().GetScene(), target);
    if (!place) throw std::runtime_error("the park is not open");
    for (int drags = 0; drags < kMostDrags && !FindTouchPoint(*place); ++drags) {
        // Noted before the drag, since a place that has not moved afterwards will not come closer
        // with more drags, and the loop can end before its limit of eight.
        const Vec2 before = ToScreen(*place, Vec2(0));
        if (!DragTowardsMiddle(driver, before) || ToScreen(*place, Vec2(0)) == before) break;
    }
    const Vec2 point = FindTouchPoint(*place).value_or(ToScreen(*place, Vec2(0)));
    if (!Canvas::GetPixelRect().Contains(point)) {
        throw std::runtime_error(fmt::format("{} cannot be dragged onto the screen", target));
    }
    return driver.FlipVertically(point);
}
