/*
 * Draws from a pool with a fixed seed; had the empty range advanced it too, the seeds would run
 * ahead of the list.
 */
#include "shell/boot/RandomUtils.h"

#include "support/EngineTest.h"

using RandomPools = EngineTest;

TEST_F(RandomPools, EachDrawAdvancesItsPoolUnlessTheRangeIsEmpty) {
    RandomUtils::SetSeed(0, 0);
    for (const int nextSeed : {38, 162, 567, 1890}) {
        EXPECT_EQ(RandomUtils::RandomUint(0, 0), 0);
        EXPECT_THAT(RandomUtils::RandomUint(5, 0), testing::AnyOf(0, 1, 2, 3, 4));
        EXPECT_EQ(RandomUtils::GetSeed(0), nextSeed);
    }
}
