#pragma once

#include <array>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ui/Bitmap.h"

/// Packs the sprites, glyphs and box corners in use into one square texture. The renderer does the uploading.
class Atlas {
public:
    /// What was drawn, and whatever tells its renderings apart.
    struct Key {
        const void* source;
        std::array<int, 4> variant;

        bool operator==(const Key&) const = default;
    };

    struct Region {
        /// In texels, from the top left.
        Rect area;
        /// See `Bitmap::offset`.
        Vec2 offset{0};

        /// The texel at these fractions from the picture's bottom left.
        Vec2 At(Vec2 fraction) const { return glm::mix(area.min, area.max, Vec2(fraction.x, 1 - fraction.y)); }
    };

    struct Upload {
        glm::ivec2 position;
        Bitmap bitmap;
    };

    /// Calls `draw` for a bitmap the first time. The region is empty when there is no room.
    template <typename Draw>
    const Region& Get(const Key& key, Draw&& draw) {
        const auto known = _regions.find(key);
        return known != _regions.end() ? known->second : _regions[key] = Add(draw());
    }

    int GetSize() const { return _size; }
    bool HasOverflowed() const { return _overflowed; }
    /// Forgets every picture.
    void Reset(int size);
    /// What was added since the last call.
    std::vector<Upload> TakeUploads() { return std::exchange(_uploads, {}); }

private:
    struct Hash {
        size_t operator()(const Key& key) const;
    };

    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    Region Add(const Bitmap& bitmap);
    Shelf* FindShelf(glm::ivec2 size);

    int _size = 2048;
    bool _overflowed = false;
    std::unordered_map<Key, Region, Hash> _regions;
    std::vector<Shelf> _shelves;
    std::vector<Upload> _uploads;
};
