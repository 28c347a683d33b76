#pragma once

#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "engine/core/Math.h"

/// Premultiplied pixels, the top row first.
struct Bitmap {
    using Pixel = glm::u8vec4;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 extent) : size(extent), pixels(static_cast<size_t>(size.x) * size.y, Pixel(0)) {}

    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }

    /// Each new pixel is the average of the area that it covers.
    Bitmap Shrunk(glm::ivec2 newSize) const;
    /// A white shape grown by `radius` pixels, in a bitmap that is larger by its ceiling on every side.
    Bitmap Dilated(float radius) const;

    glm::ivec2 size{0};
    std::vector<Pixel> pixels;
    /// From the point that the picture hangs on to its bottom left corner.
    Vec2 offset{0};
};

/// The brightness that stands for a premultiplied colour that is greyed out. Darks are lifted, so that it looks faded.
inline float GreyOf(Vec4 color) {
    return glm::dot(color, Vec4(0.24f, 0.47f, 0.09f, 0.18f));
}
