/*
 * Checks what moves the park's satisfaction: time, fevers, copies of one attraction, lucky taps,
 * an overdue fee and absence. StartWithCarousels shortens the intervals once the game runs; the
 * tests then wait, tap or send events and read the figure with Get.
 */
#include "business/circus/CircusEvents.h"
#include "shell/config/GlobalConfig.h"
#include "support/ParkTest.h"
#include "world/building/BuildingEvents.h"
#include "world/citizen/CitizenEvents.h"
#include "world/scene/SceneData.h"

namespace {

class Satisfaction : public ParkTest {
protected:
    /// Every rule comes round about once a second, and every tap is lucky.
    void StartWithCarousels(int copies, int satisfaction) {
        ParkSetup setup{.satisfaction = satisfaction};
        // Fills the slots from 0 upwards; with no copies the park stays empty.
        for (int slot = 0; slot < copies; ++slot) setup.attractions.push_back({slot, kCarousel});
        StartInPark(setup);
        GlobalConfig& tuning = GlobalConfig::Instance();
        tuning.satisOnlineMinTime = tuning.satisOnlineMaxTime = 0;
        tuning.satisFeverMinTime = tuning.satisFeverMaxTime = 0;
        tuning.satisSameBuildingMinTime = tuning.satisSameBuildingMaxTime = 0;
        tuning.satisClickMainProp = 1;
    }

    static int Get() { return SceneData::Current().satisfaction; }
};

TEST_F(Satisfaction, RisesTo80ByItselfAndTo100InAFever) {
    StartWithCarousels(2, 70);
    // At about a point a second, 70 needs some ten seconds to reach 80, so the long wait shows
    // that the rise stops there.
    game.Wait(50);
    EXPECT_EQ(Get(), 80);
    Dispatch(MEvent_CircusFeverStart{.sceneName = "city_a"});
    game.Wait(40);
    Dispatch(MEvent_CitizenBuildingGen{});
    EXPECT_EQ(Get(), 100);
    EXPECT_EQ(SceneData::Current().historySatisfaction(), 100);
}

TEST_F(Satisfaction, OnlyFallsWithThreeCopiesOfOneAttraction) {
    // Starting at 10 lets the fall reach 0 within the waits, where it has to stop. The fever,
    // which lifts satisfaction in the test above, must not help here.
    StartWithCarousels(3, 10);
    Dispatch(MEvent_CircusFeverStart{.sceneName = "city_a"});
    game.Until(
        "a sad face", [&] { return game.IsVisible("UISatisfactionBubble"); }, 60);
    game.Wait(30);
    Dispatch(MEvent_CitizenBuildingGen{});
    EXPECT_EQ(Get(), 0);
}

TEST_F(Satisfaction, ALuckyTapOnTheHallShowsAFaceForFiveSeconds) {
    StartWithCarousels(0, 90);
    game.Tap("hall");
    // 90 is above the 80 that time alone can reach, so the extra point comes from the tap.
    EXPECT_EQ(Get(), 91);
    game.Wait(4.8);
    EXPECT_TRUE(game.IsVisible("UISatisfactionBubble"));
    game.UntilGone("UISatisfactionBubble", 1);
}

TEST_F(Satisfaction, AnOverdueFeeBlocksTapsAndCostsOnceContestsAreUnlocked) {
    StartWithCarousels(0, 90);
    SceneAbstractData& scene = SceneData::Current();
    scene.nextMatchTime = 0;
    scene.enterTime = 1;
    Dispatch(MEvent_CitizenBuildingGen{});
    game.Wait(3);
    EXPECT_EQ(Get(), 90);
    // The fee was overdue during the first three seconds too, but cost nothing until this entry
    // was set.
    scene.unlockFuncs["7"] = true;
    game.Wait(3);
    EXPECT_LT(Get(), 90);
}

TEST_F(Satisfaction, AnAbsenceCostsDownTo60AndBoredomUpTo20More) {
    struct Case {
        int copies;
        int before;
        double minutesAway;
        int after;
    };
    // Without copies, 35 minutes cost 3 points, 600 minutes stop at 60, and 55 stays because it is
    // already lower. Three copies take up to 20 more, so 75 ends at 40.
    for (const Case& each :
         {Case{0, 75, 35, 72}, {0, 75, 600, 60}, {0, 55, 600, 55}, {3, 55, 1, 51}, {3, 75, 600, 40}}) {
        StartWithCarousels(each.copies, each.before);
        game.Restart(each.minutesAway * 60);
        EnterPark(game);
        EXPECT_EQ(Get(), each.after) << each.copies << " copies, " << each.minutesAway << " minutes";
        // Each case starts the game anew, so this run has to end first.
        game.Quit();
    }
}

TEST_F(Satisfaction, OnlyATappedTipCanBeLucky) {
    StartWithCarousels(1, 90);
    GlobalConfig::Instance().satisTipProp = 1;

    // The automatic tip goes first and must leave 90 as it is; the tapped one then adds a point.
    for (const bool isClick : {false, true}) {
        Dispatch(MEvent_SlotEarnTip{.slot = SceneData::Current().GetSlot(0), .playerCount = 1, .isClick = isClick});
        EXPECT_EQ(Get(), isClick ? 91 : 90);
    }
}

}  // namespace
