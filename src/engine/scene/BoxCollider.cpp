/*
 * Answers ray queries against the box colliders that are enabled at the moment. OnEnable and
 * OnDisable keep a shared list in step with each component's running state, so Raycast walks that
 * list without checking states itself. GetDistanceAlong carries the ray into the node's space,
 * where the box lies along the axes, and Raycast keeps the smallest distance.
 */
#include "engine/scene/BoxCollider.h"

#include <algorithm>
#include <limits>

#include "engine/Application.h"
#include "engine/assets/Fields.h"

namespace {

struct RunningColliders : std::vector<BoxCollider*> {};

}  // namespace

template class ComponentType<BoxCollider>;

Ref<BoxCollider> BoxCollider::Raycast(const Ray& ray) {
    BoxCollider* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (BoxCollider* collider : AppLocal<RunningColliders>()) {
        const std::optional<float> distance = collider->GetDistanceAlong(ray);
        if (distance && *distance < nearestDistance) {
            nearest = collider;
            nearestDistance = *distance;
        }
    }
    return nearest;
}

void BoxCollider::Bind(Fields& fields) {
    BIND_FIELDS(fields, center, size);
}

void BoxCollider::OnEnable() {
    AppLocal<RunningColliders>().push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(AppLocal<RunningColliders>(), this);
}

std::optional<float> BoxCollider::GetDistanceAlong(const Ray& ray) const {
    const Mat4& world = GetNode().GetWorldMatrix();
    // A node scaled to nothing on some axis has no inverse matrix, so it cannot be hit.
    if (glm::determinant(world) == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(world);
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - center;
    // With w = 0 the translation drops out. The direction is not normalized again, so distances
    // stay in multiples of the world ray's direction and compare fairly between nodes of different
    // scale.
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);

    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2;
        // Parallel to this pair of faces, the ray is between them everywhere or nowhere, and
        // dividing by zero is avoided.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        const float low = (-half - origin[axis]) / direction[axis];
        const float high = (half - origin[axis]) / direction[axis];
        // With half 1, origin -3 and direction 1, low is 2 and high is 4. Because enter starts at
        // 0, a ray from inside the box hits at 0 and a box behind the ray misses.
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}
