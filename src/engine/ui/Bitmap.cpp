/*
 * Makes changed copies of a picture on the CPU and leaves the source as it is. Shrinking averages
 * the source by covered area. Growing stamps a round brush around each pixel that has alpha.
 */
#include "engine/ui/Bitmap.h"

#include <algorithm>
#include <cmath>

Bitmap Bitmap::Shrunk(glm::ivec2 newSize) const {
    Bitmap result(newSize);
    const Vec2 step = Vec2(size) / Vec2(newSize);
    for (int y = 0; y < newSize.y; ++y) {
        for (int x = 0; x < newSize.x; ++x) {
            const Rect area{Vec2(x, y) * step, Vec2(x + 1, y + 1) * step};
            const glm::ivec2 first(area.min);
            // Rounded up so that a partly covered last pixel counts, and limited because rounding
            // errors could reach past the source.
            const glm::ivec2 end = glm::min(glm::ivec2(glm::ceil(area.max)), size);
            Vec4 sum(0);
            for (int row = first.y; row < end.y; ++row) {
                for (int column = first.x; column < end.x; ++column) {
                    // From 3 columns to 2 the step is 1.5: the first new pixel takes column 0
                    // whole and half of column 1.
                    const Vec2 share = area.Intersection({Vec2(column, row), Vec2(column + 1, row + 1)}).Size();
                    sum += Vec4(At(column, row)) * (share.x * share.y);
                }
            }
            result.At(x, y) = glm::min(sum / (step.x * step.y) + 0.5f, 255.0f);
        }
    }
    return result;
}

Bitmap Bitmap::Dilated(float radius) const {
    const int reach = static_cast<int>(std::ceil(radius));
    const int span = 2 * reach + 1;
    std::vector<int> brush;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // With radius 1.5 the centre holds 382, a direct neighbour 127 and a pixel two away
            // -127, which only coverage above 127 can reach.
            brush.push_back(static_cast<int>((radius - glm::length(Vec2(x, y))) * 255));
        }
    }

    Bitmap result(size + 2 * reach);
    result.offset = offset - static_cast<float>(reach);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Coverage tells how far the true edge reaches into a pixel, which keeps the grown edge smooth.
            const int coverage = At(x, y).a;
            if (coverage == 0) continue;
            for (int row = 0; row < span; ++row) {
                Pixel* target = &result.At(x, y + row);
                const int* strength = &brush[row * span];
                for (int column = 0; column < span; ++column) {
                    const int grown = std::min(strength[column] + coverage, 255);
                    // Taking the greatest value keeps overlapping stamps from adding up.
                    if (grown > target[column].a) target[column] = Pixel(static_cast<uint8_t>(grown));
                }
            }
        }
    }
    return result;
}
