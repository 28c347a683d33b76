#pragma once

/// Numbered pools of seeds. Each draw seeds the shared generator from its pool and advances the pool.
namespace RandomUtils {

/// Pool 0 also seeds the shared generator.
void SetSeed(int seed, int pool);
/// Throws for a pool that has not been seeded.
int GetSeed(int pool);
/// Advances the pool's seed.
void RandomSeed(int pool);
/// From 0 up to, but not including, a positive `range`. A range of 0 gives 0 and leaves the pool alone.
int RandomUint(int range, int pool);
/// The advances since the last `SetSeed`.
int counter();

}  // namespace RandomUtils

namespace RandomConst {

/// The pool that is seeded when the tables have loaded.
inline constexpr int CREATE_ROLE = 10;

/// The millisecond of the wall clock.
int GetTimeSeed();

}  // namespace RandomConst
