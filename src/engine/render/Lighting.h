#pragma once

#include <algorithm>

#include "engine/core/Math.h"

/// A warm sun over a cool ambient. Together they show a surface that faces up in its own colour.
struct Lighting {
    Vec3 toSun = glm::normalize(Vec3(-0.55f, 0.8f, -0.5f));
    Vec3 sun{0.42f, 0.36f, 0.20f};
    /// The ambient on surfaces that face up, and down.
    Vec3 sky{0.70f, 0.73f, 0.86f};
    Vec3 ground{0.66f, 0.58f, 0.66f};

    Vec3 GetAmbient(Vec3 normal) const { return glm::mix(ground, sky, normal.y * 0.5f + 0.5f); }
    Vec3 GetDirect(Vec3 normal) const { return sun * std::max(0.0f, glm::dot(normal, toSun)); }
    bool operator==(const Lighting&) const = default;
};
