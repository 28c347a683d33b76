/*
 * Follows the development of the park's branches from payment to the new level, with small tables
 * whose costs and times make the sums easy to check. The fixture opens the development window in a
 * park with 1000 cash. Tests then act through the buttons, or dispatch the event directly to get
 * past a button that is hidden or disabled. Progress depends on the wall clock and is noticed by a
 * periodic check, hence the short waits after most changes.
 */
#include "business/circus/CircusEvents.h"
#include "engine/ui/Button.h"
#include "framework/clock/TimeUtil.h"
#include "shell/config/DevConfig.h"
#include "shell/player/PlayerData.h"
#include "support/ParkTest.h"
#include "world/scene/SceneData.h"

namespace {

using testing::HasSubstr;

constexpr const char* kService = DevConfig::DEV_TIP;
constexpr const char* kDevelop = "UITabCircusDevCell[0].btnUpgrade";
constexpr const char* kVideo = "UITabCircusDevCell[0].btnAd";
constexpr const char* kFinish = "UITabCircusDevCell[0].btnGold";

class Development : public ParkTest {
protected:
    Development() {
        // A row's cost and time lead to the next level, so the last row of a branch has neither.
        // The tables must be in place before the park starts.
        UseTable("circus_dev", R"([
            {"index": 1000, "level": 0, "cost": 100, "devType": "服务升级", "costTime": 2000, "desc": "+{0}%"},
            {"index": 1001, "level": 1, "cost": 200, "devType": "服务升级", "costTime": 2000, "effect": 25},
            {"index": 1002, "level": 2, "devType": "服务升级", "effect": 50},
            {"index": 2000, "level": 0, "cost": 100, "devType": "装潢升级", "costTime": 60, "desc": "+{0}%"},
            {"index": 2001, "level": 1, "devType": "装潢升级", "effect": 5}])");
        UseTable("park_level", R"([
            {"index": 1, "level": 1, "map": "city_a", "condition": "6:1", "unlock": "4"},
            {"index": 2, "level": 2, "map": "city_a", "condition": "14:服务升级:1,7:5", "unlock": "1"}])");
        StartInPark({.cash = 1000, .level = 1});
        Press("UIHUD.btnDev");
    }

    static SceneAbstractData& Park() { return SceneData::Current(); }
    static double SecondsLeft() {
        return Park().devUpTime[kService] - static_cast<double>(TimeUtil::GetCurrentSec2019());
    }
    void Develop(const char* button = kDevelop) {
        Press(button);
        // Declines the video, so the development takes its full time.
        Press("ADConfirm.btnCancel");
    }
    void LetPass(double seconds) {
        game.clock.Advance(seconds);
        // The jump alone finishes nothing: the periodic check needs a moment to see that the time
        // is up.
        game.Wait(0.6);
    }
};

TEST_F(Development, BranchesRiseSideBySideUpToTheirTop) {
    Develop();
    Develop("UITabCircusDevCell[1].btnUpgrade");
    // The branch is already under way, so this must not charge again: 1000 - 100 - 100 = 800.
    Dispatch(MEvent_CircusSendDevUp{.sceneData = &Park(), .devType = kService});
    EXPECT_EQ(Park().cash(), 800);

    LetPass(60);
    EXPECT_THAT(game.GetText("UITabCircusDevCell[1].textIntro"), HasSubstr("+5% (max)"));
    EXPECT_FALSE(game.IsVisible("UITabCircusDevCell[1].btnUpgrade"));
    Dispatch(MEvent_CircusSendDevUp{.sceneData = &Park(), .devType = DevConfig::DEV_PEOPLE_APPEAR});
    EXPECT_FALSE(game.IsVisible("ADConfirm"));
    // 2000 - 60 leaves 1940 s, or 32:20, and the short waits bring it a few seconds lower.
    EXPECT_THAT(game.GetText("UITabCircusDevCell[0].textRemainTime"), HasSubstr("00:32:1"));

    LetPass(2000);
    EXPECT_EQ(game.GetText("UITabCircusDevCell[0].textLv"), "1");
    EXPECT_EQ(game.GetText("UITabCircusDevCell[0].btnUpgrade/Text"), "Develop: 200");
}

TEST_F(Development, WaitsForTheMoney) {
    Park().SetCash(99);
    game.Wait(0.6);
    EXPECT_FALSE(game.Find(kDevelop).GetComponent<Button>()->interactable);
    // The disabled button stops a tap but not an event, so the handler has to check the price
    // itself.
    Dispatch(MEvent_CircusSendDevUp{.sceneData = &Park(), .devType = kService});
    EXPECT_EQ(Park().cash(), 99);

    Park().SetCash(100);
    game.Wait(0.6);
    Develop();
    EXPECT_EQ(Park().cash(), 0);
}

TEST_F(Development, VideosAndDiamondsShortenIt) {
    Press(kDevelop);
    Press("ADConfirm.btnEnter");
    // The first video takes 600 s off the 2000, and the next one another 600. The margin allows
    // for the time that the presses take.
    EXPECT_NEAR(SecondsLeft(), 1400, 3);
    Press(kVideo);
    EXPECT_NEAR(SecondsLeft(), 800, 3);

    Press(kFinish);
    EXPECT_EQ(TakeAlert(), "Not enough diamonds");
    PlayerData::Instance().gold = 1000;
    Press(kFinish);
    game.Wait(0.6);
    // A diamond buys two seconds, so the last 800 s cost 400.
    EXPECT_NEAR(PlayerData::Instance().gold, 1000 - 800 / 2.0, 3);
    EXPECT_EQ(Park().devLevels[kService], 1);
}

TEST_F(Development, ASkippedVideoDoesNotShortenTheNextLevel) {
    Develop();
    game.video.result = VideoResult::Skipped;
    Press(kVideo);
    EXPECT_NEAR(SecondsLeft(), 2000, 3);
    LetPass(2000);

    Develop();
    game.video.result = VideoResult::Finished;
    Press(kVideo);
    // One video's worth off the new level. Had the skipped one stayed pending, both would count
    // and leave 800.
    EXPECT_NEAR(SecondsLeft(), 1400, 3);
}

TEST_F(Development, EndsWhileTheGameIsClosedAndStillCountsForTheParkLevel) {
    Develop();
    RestartInPark(1000);
    EXPECT_EQ(Park().devLevels[kService], 0);
    // Far longer than two levels need, yet only the one that was paid for is gained.
    RestartInPark(20.0 * 365 * 24 * 3600);
    EXPECT_EQ(Park().devLevels[kService], 1);

    Press("UIHUD.btnDev");
    Develop();
    // 1000 less 100 for the first level and 200 for the second.
    EXPECT_EQ(Park().cash(), 700);
}

TEST_F(Development, ALevelReachedAfterARestartRaisesThePark) {
    Develop();
    RestartInPark();
    Park().SetHistoryPeople(5);
    game.Wait(1);
    // The visitors' condition is met by now, so only the branch's level still holds the park back.
    ASSERT_EQ(Park().level, 1);
    LetPass(2000);
    EXPECT_EQ(Park().level, 2);
}

TEST_F(Development, DiamondsFinishItAfterTheClockWasSetBack) {
    Develop();
    // Goes back by more than the whole development takes, so the recorded end lies 7000 s ahead.
    RestartInPark(-5000);
    PlayerData::Instance().gold = 10000;
    Press("UIHUD.btnDev");
    Press(kFinish);
    game.Wait(0.6);
    EXPECT_EQ(Park().devLevels[kService], 1);
}

TEST_F(Development, DiamondsCostNoMoreThanTheWholeTimeJustAfterTheClockWentBack) {
    Develop();
    // Exactly the price of the full 2000 s. Charged by the recorded end, a day more would cost
    // 44200.
    PlayerData::Instance().gold = 2000 / 2;
    // Before the task's next check, as with a tap in the first frame after the clock was changed.
    game.clock.ShiftWallClock(-24 * 3600.0);
    Dispatch(
        MEvent_CircusReduceDevUpTime{.sceneData = &Park(), .devType = kService, .reduceType = TimeReduceType::Gold});
    EXPECT_EQ(PlayerData::Instance().gold, 0);
    game.Wait(0.6);
    EXPECT_EQ(Park().devLevels[kService], 1);
}

TEST_F(Development, ThePublicityTabWaitsForItsParkLevel) {
    Press("UICircusDev.tabPublic");
    EXPECT_TRUE(game.IsVisible("Toast"));
    EXPECT_TRUE(game.IsVisible("UITabCircusDev"));
    Press("UICircusDev.btnClose");
    EXPECT_FALSE(game.IsVisible("UICircusDev"));
}

}  // namespace
