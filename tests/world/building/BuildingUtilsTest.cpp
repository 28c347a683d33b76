/*
 * Checks the formulas for price, repute, earnings, playing time and the choice of a target on bare
 * records, without starting the game. The tests change fields through the fixture's references,
 * and the next call of a formula sees the change.
 */
#include "world/building/BuildingUtils.h"

#include "business/circus/FeverData.h"
#include "shell/config/DevConfig.h"
#include "support/EngineTest.h"
#include "support/GameData.h"
#include "world/scene/SceneData.h"

using namespace BuildingUtils;

namespace {

class AttractionFormulas : public EngineTest {
protected:
    SceneAbstractData& StartPark() {
        UseFixtureTables(assets);
        StartNewGame();
        return SceneData::Current();
    }

    /// How many of 1000 passers-by head for each slot; -1 stands for those who walk past.
    static std::map<int, int> CountTargets() {
        std::map<int, int> counts;
        for (int i = 0; i < 1000; ++i) {
            const SlotAbstractData* slot = RandomOneBuilding();
            ++counts[slot ? slot->index : -1];
        }
        return counts;
    }

    // Members are initialised from top to bottom, so the records exist before a carousel is put on
    // slot 0, and the slot is filled before its building data is read.
    SceneAbstractData& park = StartPark();
    SlotAbstractData& slot = PlaceBuilding(0, 100001);
    BuildingAbstractData& carousel = *slot.GetBuildingData();
};

TEST_F(AttractionFormulas, LevelAndStarAddToTheBaseAndAStarPastTheLastAddsNothing) {
    carousel.level = 3;
    carousel.star = 2;
    // The sums read base, level, star. With star 3 the star's part drops out: the price falls from
    // 216 to 16.
    EXPECT_EQ(GetGamePrice(carousel), 10 + 6 + 200);
    EXPECT_EQ(GetGameRepute(carousel), 2 + 3 + 20);
    EXPECT_EQ(GetSlotPlayerCount(slot), 4 + 2);

    carousel.star = 3;
    EXPECT_EQ(GetGamePrice(carousel), 10 + 6);
    EXPECT_EQ(GetSlotPlayerCount(slot), 4);
}

TEST_F(AttractionFormulas, EarningsFollowDevelopmentAndSatisfactionAndRoundUp) {
    park.devLevels[DevConfig::DEV_REPUTE] = 1;
    park.satisfaction = 70;
    EXPECT_EQ(GetGameRepute(carousel), 3);
    // Satisfaction 70 pays one and a half times: 3 players at repute 3 make 13.5, rounded up to
    // 14, and at price 10 they make 45. At 101 the extra is gone, which leaves 30.
    EXPECT_EQ(GetGameEarnRepute(slot, 3), 14);
    EXPECT_EQ(GetGameEarnMoney(slot, 3), 45);

    park.satisfaction = 101;
    EXPECT_EQ(GetGameEarnMoney(slot, 3), 30);
}

TEST_F(AttractionFormulas, AFeverLengthensTheShow) {
    carousel.star = 1;
    EXPECT_EQ(GetPlayTime(slot), 5 + 1);
    FeverData::Instance().StartFever(park.sceneName);
    EXPECT_EQ(GetPlayTime(slot), 5 + 1 + 1 + 2);
}

TEST_F(AttractionFormulas, ASavedIndexOutsideTheTablesFailsCleanly) {
    for (const int level : {-1, 4}) {
        carousel.level = level;
        EXPECT_THROW(GetGamePrice(carousel), std::out_of_range);
    }
    // One line for each of the two levels tried.
    EXPECT_EQ(log.Count("can't find config : 100001"), 2);
    slot.buildingId = 5;
    EXPECT_THROW(GetPlayTime(slot), std::out_of_range);
    EXPECT_THAT(CountTargets(), testing::ElementsAre(testing::Pair(-1, 1000)));
}

TEST_F(AttractionFormulas, VisitorsSpreadEvenlyOverTheOpenAttractions) {
    // Locks the slot again after PlaceBuilding has unlocked it, so the keys of counts are -1, 0
    // and 2.
    PlaceBuilding(1, 100002).isLock = true;
    PlaceBuilding(2, 100001);
    auto counts = CountTargets();
    EXPECT_EQ(counts.size(), 3);
    // Half walk past and two open slots share the rest. The margin of 50 is over three standard
    // deviations, which are about 16 and 14 here.
    EXPECT_NEAR(counts[-1], 500, 50);
    EXPECT_NEAR(counts[0], 250, 50);

    park.devLevels[DevConfig::DEV_PEOPLE_VISIT] = 2;
    EXPECT_EQ(CountTargets()[-1], 0);
}

}  // namespace
