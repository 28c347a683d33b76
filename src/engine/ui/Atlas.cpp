/*
 * Packs bitmaps from left to right onto horizontal shelves stacked down a square, and queues a
 * bordered copy of each for upload. Space is not reused until Reset; a bitmap that finds no room
 * sets the overflow flag and gets an empty region.
 */
#include "engine/ui/Atlas.h"

#include <algorithm>

namespace {

constexpr int kShelfStep = 8;

}  // namespace

size_t Atlas::Hash::operator()(const Key& key) const {
    size_t hash = std::hash<const void*>()(key.source);
    for (const int part : key.variant) hash = hash * 1000003 + static_cast<size_t>(part);
    return hash;
}

void Atlas::Reset(int size) {
    *this = Atlas();
    _size = size;
}

Atlas::Region Atlas::Add(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    // A clear border keeps the neighbours out of the filtering.
    Bitmap padded(bitmap.size + 2);
    Shelf* shelf = FindShelf(padded.size);
    if (!shelf) {
        _overflowed = true;
        return {};
    }
    for (int y = 0; y < bitmap.size.y; ++y) std::copy_n(&bitmap.At(0, y), bitmap.size.x, &padded.At(1, y + 1));
    const glm::ivec2 position(shelf->used, shelf->top);
    shelf->used += padded.size.x;
    _uploads.push_back({position, std::move(padded)});
    // The region leaves out the border: a 10 by 6 bitmap placed at (0, 0) occupies 12 by 8, and
    // its area runs from (1, 1) to (11, 7).
    return {{position + 1, position + 1 + bitmap.size}, bitmap.offset};
}

Atlas::Shelf* Atlas::FindShelf(glm::ivec2 size) {
    // Rounds up to a multiple of the step, so similar heights share shelves: 13 becomes 16, which
    // fits shelves from 16 to 24 high. The upper limit keeps low pictures from wasting tall
    // shelves.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.used + size.x <= _size) return &shelf;
    }
    const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    if (top + height > _size || size.x > _size) return nullptr;
    // The pointer holds only until another shelf is added, as the vector may move its elements.
    return &_shelves.emplace_back(Shelf{top, height});
}
