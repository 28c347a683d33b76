/*
 * Plays through the money a park earns while the player is away: how much waits, when the pop-up
 * offers it and what its three buttons pay. A test moves time with `RestartInPark` or
 * `game.Pause`, then reads `idleCash` from the current scene or asks `IsOffered` and `Collect`.
 * The fixture enters a park with a carousel first, because without an earning attraction there
 * would be no income to wait for.
 */
#include "business/circus/CircusUtils.h"
#include "business/circus/UICircusIdle.h"
#include "progression/guide/UIGuideTalk.h"
#include "shell/ads/ADManager.h"
#include "shell/player/PlayerData.h"
#include "shell/ui/InstantiateView.h"
#include "shell/ui/LayerManager.h"
#include "support/ParkTest.h"
#include "world/scene/SceneData.h"

namespace {

using testing::HasSubstr;

constexpr double kHour = 3600;
constexpr double kYear = 365 * 24 * kHour;

class IdleIncome : public ParkTest {
protected:
    // The 20 gold is exactly the price of one tripled collection: the first test ends with 0, and
    // a later one shows that 19 is refused.
    IdleIncome() { StartInPark({.attractions = {{0, kCarousel}}, .gold = 20}); }

    static SceneAbstractData& Park() { return SceneData::Current(); }
    /// What pressing that button of the pop-up adds to the money.
    double Collect(std::string_view button) {
        const double before = Park().cash();
        Press(fmt::format("UICircusIdle.{}", button));
        return Park().cash() - before;
    }
    bool IsOffered() {
        // Gives the pop-up a moment to open or close, so that its state is not read in mid-change.
        game.Wait(0.3);
        return game.IsVisible("UICircusIdle");
    }
};

TEST_F(IdleIncome, IsCollectedOnceTwiceOrThreeTimes) {
    for (const auto& [button, multiple] : {std::pair{"btnClose", 1}, {"btnAD", 2}, {"btnGold", 3}}) {
        SCOPED_TRACE(button);
        RestartInPark(kHour);
        const double waiting = Park().idleCash;
        const double history = Park().historyCash();
        // The minimum income is per minute, so an hour is worth 60 of it. The tolerance of 0.2
        // allows for about 12 seconds of running time.
        EXPECT_NEAR(waiting / CircusUtils::GetMinIncome(&Park()), 60, 0.2);
        EXPECT_THAT(game.GetText("UICircusIdle.textRemainTime"), HasSubstr("01:00:0"));
        EXPECT_EQ(Collect(button), waiting * multiple);
        EXPECT_EQ(Park().historyCash(), history + waiting * multiple);
        EXPECT_FALSE(IsOffered());
    }
    EXPECT_EQ(PlayerData::Instance().gold, 0);
    RestartInPark();
    EXPECT_FALSE(IsOffered());
}

TEST_F(IdleIncome, StopsAtTheCapAndWaitsUntilItIsCollected) {
    RestartInPark(20 * kYear);
    const double waiting = Park().idleCash;
    EXPECT_EQ(waiting, 120 * CircusUtils::GetMinIncome(&Park()));
    // A further hour away adds nothing to an uncollected reward that has reached its cap of 120
    // minutes.
    RestartInPark(kHour);
    EXPECT_EQ(Collect("btnClose"), waiting);
}

TEST_F(IdleIncome, AnEditedSaveRaisesNeitherTheRewardNorADebt) {
    Park().idleTime = -static_cast<int64_t>(kYear);
    PlayerData::Instance().gold = -100;
    RestartInPark(20 * kYear);
    EXPECT_EQ(Park().idleCash, 120 * CircusUtils::GetMinIncome(&Park()));
    EXPECT_EQ(game.GetText("UICircusIdle.textOwnGold"), "0");
}

TEST_F(IdleIncome, AClockSetBackNeitherPaysNorTakes) {
    const double cash = Park().cash();
    RestartInPark(-kYear);
    EXPECT_FALSE(IsOffered());
    EXPECT_EQ(Park().idleCash, 0);
    EXPECT_EQ(Park().cash(), cash);
}

TEST_F(IdleIncome, IsOfferedAfterMoreThanThreeMinutesInTheBackground) {
    // The two pauses lie one second on either side of the 180-second threshold.
    game.Pause(179);
    EXPECT_FALSE(IsOffered());
    game.Pause(181);
    EXPECT_TRUE(IsOffered());
}

TEST_F(IdleIncome, DoesNotInterruptTheTutorial) {
    LayerManager::uiContainer().AddPopUp(InstantiateView<UIGuideTalk>("UI/guide/GuideTalk", nullptr)->GetNode());
    game.Pause(kHour);
    EXPECT_FALSE(IsOffered());
}

TEST_F(IdleIncome, NeedsAParkToComeBackTo) {
    // Restarts without entering a park, so the pause has nowhere to pay; the offer appears on
    // entry.
    game.Restart();
    game.Pause(kHour);
    EXPECT_FALSE(IsOffered());
    EnterPark(game);
    EXPECT_TRUE(IsOffered());
}

TEST_F(IdleIncome, AFailedBonusKeepsTheOfferAndDoesNotTouchTheNextOne) {
    PlayerData::Instance().gold = 19;
    game.Pause(kHour);
    EXPECT_EQ(Collect("btnGold"), 0);
    EXPECT_EQ(TakeAlert(), "Not enough diamonds");
    game.video.result = VideoResult::Skipped;
    EXPECT_EQ(Collect("btnAD"), 0);
    EXPECT_GT(Collect("btnClose"), 0);

    game.Pause(kHour);
    game.video.result = VideoResult::Finished;
    // This video belongs to another placement, so its success must not collect the offer, even
    // though an earlier offer had asked for a video.
    ADManager::Instance().PlayAD({}, "Other");
    game.Wait(0.5);
    EXPECT_TRUE(IsOffered());
}

TEST_F(IdleIncome, WritesTheTimeAway) {
    constexpr int kDay = 86400;
    EXPECT_EQ(UICircusIdle::FormatTime(-5), "00:00:00");
    // One day and two hours is still written in hours, 24 + 2 = 26; the three-day case below has a
    // separate day part.
    EXPECT_EQ(UICircusIdle::FormatTime(kDay + 7200), "26:00:00");
    EXPECT_EQ(UICircusIdle::FormatTime(3 * kDay + 5 * 3600 + 7 * 60 + 9), "03d05h:07m:09s");
    EXPECT_EQ(UICircusIdle::FormatTime(15 * kDay), "Over 15 days");
}

}  // namespace
