/*
 * Draws repeatable numbers from pools that each keep one integer seed. A draw seeds the shared
 * generator from the pool's present seed, advances the pool, and then takes the number. Seeds and
 * counter sit together in `Pools`, and a pool must be set before it is read or advanced.
 */
#include "shell/boot/RandomUtils.h"

#include <map>

#include "engine/Application.h"
#include "engine/core/Random.h"
#include "framework/clock/TimeUtil.h"

namespace {

struct Pools {
    std::map<int, int> seedDict;
    int counter = 0;
};

void SeedSharedGenerator(int seed) {
    // With the run's own seed mixed in, runs that start at the same millisecond still differ.
    Random::InitState(Application::Current().GetOptions().seed << 32 | static_cast<uint32_t>(seed));
}

}  // namespace

void RandomUtils::SetSeed(int seed, int pool) {
    auto& pools = AppLocal<Pools>();
    // One counter serves every pool, so seeding any of them restarts it.
    pools.counter = 0;
    pools.seedDict[pool] = seed;
    if (pool == 0) SeedSharedGenerator(seed);
}

int RandomUtils::GetSeed(int pool) {
    return AppLocal<Pools>().seedDict.at(pool);
}

void RandomUtils::RandomSeed(int pool) {
    auto& pools = AppLocal<Pools>();
    int& seed = pools.seedDict.at(pool);
    // The new seed lies within 0 to 32767: from 1 it is 2745024 >> 16 = 41.
    seed = static_cast<int>((static_cast<uint32_t>(seed) * 214013u + 2531011u) >> 16 & 0x7FFFu);
    ++pools.counter;
}

int RandomUtils::RandomUint(int range, int pool) {
    if (range == 0) return 0;
    SeedSharedGenerator(GetSeed(pool));
    RandomSeed(pool);
    return range > 0 ? Random::Range(0, range) : -Random::Range(range, 0);
}

int RandomUtils::counter() {
    return AppLocal<Pools>().counter;
}

int RandomConst::GetTimeSeed() {
    return static_cast<int>(TimeUtil::GetTimestamp() % 1000);
}
