#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"

/// A small generator that gives the same numbers from the same seed on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 1) : _state(seed) {}

    /// From 0 to 1, both included.
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// `max` is excluded, unless it equals `min`.
    int Range(int min, int max);

private:
    uint64_t Next();

    uint64_t _state;
};

/// The application's shared generator. What only decorates keeps a generator of its own, so that drawing a frame or
/// not never changes the game.
namespace Random {

void InitState(uint64_t seed);
/// From 0 to 1, both included.
float Value();
float Range(float min, float max);
/// `max` is excluded, unless it equals `min`.
int Range(int min, int max);
/// A position in a list of `count` items, which is not empty.
size_t Index(size_t count);
/// Evenly spread over the area.
Vec2 InsideUnitCircle();

}  // namespace Random
