#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// A box, in its node's space, for rays to hit.
class BoxCollider : public Component {
public:
    /// The nearest running collider along the ray, or none.
    static Ref<BoxCollider> Raycast(const Ray& ray);

    Vec3 center{0};
    Vec3 size{1};

private:
    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    std::optional<float> GetDistanceAlong(const Ray& ray) const;
};
