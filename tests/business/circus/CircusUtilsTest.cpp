/*
 * Checks the bonus, tip, income and fever formulas against the fixture tables, with a new game for
 * each test. Tests write straight into the current park's record or place buildings, then compare
 * exact results. The fever tests share the fixture under a second name, which gives them their own
 * suite.
 */
#include "business/circus/CircusUtils.h"

#include "business/circus/FeverData.h"
#include "shell/config/DevConfig.h"
#include "support/EngineTest.h"
#include "support/GameData.h"
#include "world/scene/SceneData.h"

using namespace CircusUtils;

namespace {

constexpr const char* kPark = "city_a";

class CircusFormulas : public EngineTest {
protected:
    CircusFormulas() {
        // The tables come first, because scene records are created from the scene table.
        UseFixtureTables(assets);
        StartNewGame();
    }

    // Members are initialised before the constructor body, so this reference is taken before the
    // new game starts.
    FeverData& fever = FeverData::Instance();
};
using FeverGauge = CircusFormulas;

TEST_F(CircusFormulas, WhatIsUnknownGivesNoBonus) {
    SceneAbstractData& park = SceneData::Current();
    park.devLevels[DevConfig::DEV_TIP] = 2;
    EXPECT_EQ(GetDevAddition(kPark, DevConfig::DEV_TIP), 0.5);
    EXPECT_EQ(GetDevAddition("elsewhere", DevConfig::DEV_TIP), 0);
    EXPECT_EQ(GetDevAddition(kPark, "other"), 0);
    // Level 2 gives 0.5, but level 3 falls back to 0 and not to the last known bonus. The park
    // level behaves differently, as the last test shows.
    park.devLevels[DevConfig::DEV_TIP] = 3;
    EXPECT_EQ(GetDevAddition(kPark, DevConfig::DEV_TIP), 0);
    park.publicMap[5] = 1;
    EXPECT_EQ(GetPublicAppearEffect(kPark), 0);
}

TEST_F(CircusFormulas, ACampaignGrowsStrongerFromItsThirdRun) {
    SceneAbstractData& park = SceneData::Current();
    EXPECT_EQ(GetPublicAppearEffect(kPark), 0);
    park.publicMap[100002] = 1;
    park.publicTimesMap[100002] = 2;
    // The suffix matters: 0.2f and the double 0.2 are different numbers, and EXPECT_EQ compares
    // exactly.
    EXPECT_EQ(GetPublicAppearEffect(kPark), 0.2f);
    EXPECT_EQ(GetPublicConvertEffect(kPark), 0.1f);
    park.publicTimesMap[100002] = 3;
    EXPECT_EQ(GetPublicAppearEffect(kPark), 0.4f);
    EXPECT_EQ(GetPublicConvertEffect(kPark), 0.3f);
}

TEST_F(CircusFormulas, ATipIsRoundedUpBeforeItIsDoubledAndGrowsInAFever) {
    const SlotAbstractData& slot = PlaceBuilding(0, 100001);
    EXPECT_EQ(GetTip(0, slot, 2, true), 1);
    EXPECT_EQ(GetTip(18, slot, 2, true), 6);
    EXPECT_EQ(GetTipAutoCD(kPark), 4);

    SceneData::Current().devLevels[DevConfig::DEV_TIP] = 1;
    fever.StartFever(kPark);
    EXPECT_EQ(GetTip(80, slot, 2, false), 10 * 2 + 20);
    EXPECT_EQ(GetTipAutoCD(kPark), 2);
    fever.AddFeverValue(kPark, 15);
    fever.StartFever(kPark);
    // Only the first term grows with the stronger fever: 10 * 2 + 20 = 40 before, 10 * 4 + 20 = 60
    // now that the gauge held 15 at the start.
    EXPECT_EQ(GetTip(80, slot, 2, false), 10 * 4 + 20);
}

TEST_F(CircusFormulas, TheIncomeEstimateCountsEveryTypeOncePerBuiltSlot) {
    const SceneAbstractData* park = &SceneData::Current();
    EXPECT_EQ(GetMinIncome(park), 0);
    PlaceBuilding(0, 100001);
    // The same type stands on both slots, so the estimate has to count the slots and not the
    // distinct types.
    PlaceBuilding(1, 100001);
    EXPECT_EQ(GetMinIncome(park), (10 + 20 + 30) * 2 * 2 * 3);
}

TEST_F(FeverGauge, AFullGaugeGivesADoubleFeverOfOneMinute) {
    fever.AddFeverValue(kPark, 14);
    // 14 + 14 would be 28; the gauge stops at 15.
    fever.AddFeverValue(kPark, 14);
    EXPECT_EQ(fever.GetFeverValue(kPark), 15);
    fever.StartFever(kPark);
    EXPECT_EQ(fever.GetFeverValue(kPark), 0);
    Step(45);
    EXPECT_EQ(fever.GetFeverStatus(kPark), FeverData::FEVER_DOUBLE);
    // After 45 of 60 seconds, 15 / 60 = 0.25 remains.
    EXPECT_EQ(fever.GetFeverRemainRate(kPark), 0.25f);
    Step(15);
    EXPECT_EQ(fever.GetFeverStatus(kPark), FeverData::FEVER_NONE);
}

TEST_F(FeverGauge, AParkLevelPastTheListTakesItsLastEntry) {
    SceneData::Current().level = 7;
    EXPECT_EQ(FeverData::GetNormalFeverValue(kPark), 20);
    EXPECT_EQ(FeverData::GetDoubleFeverValue(kPark), 30);
}

}  // namespace
