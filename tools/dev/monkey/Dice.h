#pragma once

#include <iterator>

#include "engine/core/Random.h"

/// The monkey's own source of chance, so that its choices take nothing from the game's.
class Dice : public RandomGenerator {
public:
    using RandomGenerator::RandomGenerator;

    bool OneIn(int cases) { return Range(0, cases) == 0; }

    /// One of the items, of which there must be some.
    template <typename Items>
    auto& Pick(Items& items) {
        return items[Range(0, static_cast<int>(std::size(items)))];
    }

    Vec2 PointIn(const Rect& rect) {
        const float x = Range(rect.min.x, rect.max.x);
        return {x, Range(rect.min.y, rect.max.y)};
    }
};
