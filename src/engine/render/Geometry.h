#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/View.h"

class MeshRenderer;

/// A colour as a shape gives it, which may leave the choice to a material.
struct Paint {
    /// Empty for a fixed colour.
    std::string slot;
    /// What a black and a white slot come out as. For a fixed colour both are that colour.
    Color low;
    Color high;
    bool glows = false;
    /// The tiers of material in which the shape shows.
    int minTier = 0;
    int maxTier = std::numeric_limits<int>::max();

    bool operator==(const Paint&) const = default;
};

/// A flat triangle, seen only from the side of its normal.
struct Face {
    std::array<Vec3, 3> corners;
    Vec3 normal;
    uint16_t paint = 0;
    /// A bit for each corner at which the colour fades to nothing.
    uint8_t fadedCorners = 0;
};

/// The triangles of some shapes. All instances of a template share them.
struct Geometry {
    std::vector<Face> faces;
    std::vector<Paint> paints;
    Sphere bounds;
    /// The file and line of the shapes.
    std::string place;

    /// An ink for each paint, clear for those that do not show. Logs a slot that has no colour. `look` may be null.
    void MixInks(const MeshRenderer* look, std::vector<Ink>& inks) const;
    Sphere GetBounds(const Mat4& world) const;
};

/// Turns normals as `world` turns surfaces, but for their length. It has no inverse to go wrong at a scale of zero.
glm::mat3 GetNormalMatrix(const glm::mat3& world);
