/*
 * Turns one 64-bit state into floats, integers, list positions and points. The functions of
 * `Random` all draw from the generator kept by the application, so each draw shifts the numbers
 * that later callers get.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Application.h"

uint64_t RandomGenerator::Next() {
    // SplitMix64: neighbouring seeds give unrelated numbers, which matters because the game re-seeds often.
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomGenerator::Value() {
    // A float holds every integer of 24 bits exactly, so both 0 and 1 can come out without
    // rounding.
    constexpr uint64_t kMax = (1 << 24) - 1;
    return static_cast<float>(Next() & kMax) / static_cast<float>(kMax);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because the distance between two ints can exceed the range of int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

namespace Random {

void InitState(uint64_t seed) {
    AppLocal<RandomGenerator>() = RandomGenerator(seed);
}

float Value() {
    return AppLocal<RandomGenerator>().Value();
}

float Range(float min, float max) {
    return AppLocal<RandomGenerator>().Range(min, max);
}

int Range(int min, int max) {
    return AppLocal<RandomGenerator>().Range(min, max);
}

size_t Index(size_t count) {
    // `Value` can be exactly 1, which for 5 items would give 5; the cap makes it 4.
    return std::min(static_cast<size_t>(Value() * static_cast<float>(count)), count - 1);
}

Vec2 InsideUnitCircle() {
    // Area grows with the square of the radius, so the root keeps the centre from being crowded: a
    // quarter of the points fall within radius 0.5.
    const float radius = std::sqrt(Value());
    const float angle = Range(0.0f, 2 * std::numbers::pi_v<float>);
    return radius * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace Random
