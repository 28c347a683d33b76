/*
 * Gives the engine its vector names, its small value types for poses, rectangles, rays and
 * colours, and rotations built from Euler angles. `LookRotation` goes through `FromEuler`, so both
 * share one turning order.
 */
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +x right, +y up, +z away from the viewer. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Turns about z, then x, then y.
inline Quat FromEuler(Vec3 degrees) {
    const Vec3 angle = glm::radians(degrees);
    // A quaternion product applies its rightmost factor first, so the factors stand in the reverse
    // of the turning order.
    return glm::angleAxis(angle.y, Vec3(0, 1, 0)) * glm::angleAxis(angle.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angle.z, Vec3(0, 0, 1));
}

/// The rotation that points +z along `direction`, with no roll.
inline Quat LookRotation(Vec3 direction) {
    // A positive turn about x tips +z towards -y, hence the minus: straight up, (0, 1, 0), gives a
    // pitch of -90 degrees. The length of `direction` does not matter.
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return FromEuler(glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z), 0)));
}

struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Mat4 ToMatrix() const {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
    }
};

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        // The maximum edges are excluded, so a point on the border between two adjacent rectangles
        // belongs to only one of them.
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    // Rectangles that lie apart give a minimum above the maximum, which `IsEmpty` reports: x from
    // 0 to 2 and from 5 to 8 gives 5 to 2.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

/// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static Color FromVec4(Vec4 value) { return {value.r, value.g, value.b, value.a}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return FromVec4(ToVec4() * other.ToVec4()); }
    bool operator==(const Color&) const = default;
};

// `amount` is not clamped, so values outside 0 to 1 overshoot the two colours.
inline Color Lerp(const Color& from, const Color& to, float amount) {
    return Color::FromVec4(glm::mix(from.ToVec4(), to.ToVec4(), amount));
}
