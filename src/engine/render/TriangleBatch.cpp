/*
 * Places and lights triangles on the CPU and appends them to lists that are each drawn in one go.
 * `Begin` sets the view, the light and the probe's lift on which the other methods rely, so it
 * comes first for each view. A vertex carries its colour in shadow and in sunlight, and the solid
 * shader mixes the two by what the shadow map says at the probe.
 */
#include "engine/render/TriangleBatch.h"

#include <algorithm>
#include <bit>

namespace {

/// How far off its surface a point asks the shadow map, in texels, so that a face does not shade itself.
constexpr float kProbeLift = 1.6f;
/// Keeps a floor shadow above its floor.
constexpr float kFloorGap = 0.03f;

uint32_t Pack(Vec3 color, float alpha) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround would cost a call for each channel.
    const auto byte = [](float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    // Capped before the alpha is applied, so that no channel exceeds it: 1.5 at an alpha of 0.5
    // gives 128, not 191.
    const Vec3 scaled = glm::min(color, 1.0f) * alpha;
    // Keeps red, green, blue, alpha in this order in memory, whatever the machine's byte order.
    return std::bit_cast<uint32_t>(std::array{byte(scaled.r), byte(scaled.g), byte(scaled.b), byte(alpha)});
}

std::array<Vec3, 3> Transform(const Mat4& matrix, std::array<Vec3, 3> points) {
    for (Vec3& point : points) point = matrix[0] * point.x + matrix[1] * point.y + matrix[2] * point.z + matrix[3];
    return points;
}

}  // namespace

// The order of the attributes is that of locations 0 to 3 in the world's shaders.
Gl::VertexBuffer WorldVertex::MakeBuffer() {
    using enum Gl::VertexBuffer::Type;
    return {sizeof(WorldVertex),
            {{3, Float, offsetof(WorldVertex, position)},
             {3, Float, offsetof(WorldVertex, shadowProbe)},
             {4, Byte, offsetof(WorldVertex, shadedColor)},
             {4, Byte, offsetof(WorldVertex, sunlitColor)}}};
}

void TriangleBatch::Begin(const View& view, const Lighting& lighting, float shadowTexel) {
    _view = view;
    _lighting = lighting;
    _probeLift = shadowTexel * kProbeLift;
    solid.clear();
    translucent.clear();
    floorShadows.clear();
}

void TriangleBatch::Add(const Geometry& geometry, std::span<const Ink> inks, const Mat4& world,
                        const Options& options) {
    const glm::mat3 turn = GetNormalMatrix(world);
    // The vector on the left multiplies by the transpose, which takes the view's direction to the
    // mesh's space. A face that looks away then costs one dot product and no transform.
    const Vec3 forward = _view.axes[2] * turn;
    for (const Face& face : geometry.faces) {
        if (glm::dot(face.normal, forward) >= 0) continue;
        const Ink& ink = inks[face.paint];
        const Color color = ink.color * options.tint;
        if (color.a <= 0) continue;
        const std::array<Vec3, 3> corners = Transform(world, face.corners);
        if (!options.keepsUnseen && !_view.SeesTriangle(corners)) continue;

        const Vec3 normal = glm::normalize(turn * face.normal);
        const Vec3 own(color.r, color.g, color.b);
        const Vec3 shaded = ink.glows ? own : own * _lighting.GetAmbient(normal);
        const uint32_t sunlit = Pack(ink.glows ? own : shaded + own * _lighting.GetDirect(normal), color.a);
        // With both colours equal, the shader's mix gives the same result whatever the shadow map
        // holds.
        const uint32_t unlit = options.takesShadows ? Pack(shaded, color.a) : sunlit;

        std::vector<WorldVertex>& list = color.a < 1 || face.fadedCorners != 0 ? translucent : solid;
        // A displaced mesh asks the map where it stood when it cast, or it would fall into its own
        // old shadow.
        const std::array<Vec3, 3> probes = options.castAt ? Transform(*options.castAt, face.corners) : corners;
        for (size_t i = 0; i < corners.size(); ++i) {
            // Bit i stands for corner i, so 5 fades corners 0 and 2. Zero is fully transparent
            // when premultiplied.
            const bool faded = (face.fadedCorners >> i & 1) != 0;
            list.push_back({corners[i], probes[i] + normal * _probeLift, unlit, faded ? 0 : sunlit});
        }
    }
}

void TriangleBatch::AddFloorShadow(const Geometry& geometry, std::span<const Ink> inks, const Mat4& world,
                                   float floor) {
    constexpr Vec3 kUp(0, 1, 0);
    // Where the floor is in shadow already, it gets no darker.
    const uint32_t unchanged = Pack(Vec3(1), 1);
    // The share of the light that is left without the sun: a sky of 0.4 and a direct light of 0.6
    // give 0.4. It goes in the sunlit slot, so it applies only where the map finds sun.
    const uint32_t darkened = Pack(_lighting.sky / (_lighting.sky + _lighting.GetDirect(kUp)), 1);
    const Vec3 toSun = _lighting.toSun * GetNormalMatrix(world);
    const Vec3 slope = _lighting.toSun / _lighting.toSun.y;
    for (const Face& face : geometry.faces) {
        if (glm::dot(face.normal, toSun) <= 0 || inks[face.paint].color.a < 1) continue;
        for (const Vec3& point : Transform(world, face.corners)) {
            // The slope has a height of 1, so each point lands exactly at the floor plus the gap.
            // From 2 above the floor it drops 1.97, and moves sideways by 1.97 times the slope.
            // The sun must be above the horizon.
            const Vec3 dropped = point - slope * (point.y - floor - kFloorGap);
            floorShadows.push_back({dropped, dropped + kUp * _probeLift, unchanged, darkened});
        }
    }
}
