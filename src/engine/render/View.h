#pragma once

#include <array>

#include "engine/core/Math.h"

struct Sphere {
    Vec3 center{0};
    float radius = 0;
};

/// A box of the world as seen without perspective.
struct View {
    /// How far in front of the eye, and behind it, things are drawn.
    static constexpr float kDepth = 1000;

    Vec3 eye{0};
    /// Right, up and forward.
    glm::mat3 axes{1};
    Vec2 halfSize{1};

    /// World units to the right of the eye, above it and in front of it.
    Vec3 ToLocal(Vec3 point) const { return (point - eye) * axes; }

    bool Sees(const Sphere& sphere) const {
        const Vec3 local = ToLocal(sphere.center);
        return std::abs(local.x) < halfSize.x + sphere.radius && std::abs(local.y) < halfSize.y + sphere.radius;
    }

    /// False only when the triangle lies wholly beyond one edge.
    bool SeesTriangle(const std::array<Vec3, 3>& corners) const {
        const Vec2 a = ToLocal(corners[0]);
        const Vec2 b = ToLocal(corners[1]);
        const Vec2 c = ToLocal(corners[2]);
        return !Rect{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}
                    .Intersection({-halfSize, halfSize})
                    .IsEmpty();
    }

    /// From the world to the cube from -1 to 1.
    Mat4 ToClip(float depth = kDepth) const {
        const Mat4 fit = Pose{.scale = 1.0f / Vec3(halfSize, depth)}.ToMatrix();
        return fit * Mat4(glm::transpose(axes)) * Pose{.position = -eye}.ToMatrix();
    }
};
