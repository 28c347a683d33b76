/*
 * Checks the visitors that bring gifts: the wish pool, the salesman and the red packet.
 * `StartAtLevel` shortens the intervals, counts start and end events by type and remembers how
 * much of the cash was not earned by shows. The tests then drive time, taps and video results, and
 * compare the counters and `GetGifts` with what should have happened. The cash option has to be
 * set before the park is started.
 */
#include "business/circus/CircusUtils.h"
#include "business/parklevel/ParkLevelEvents.h"
#include "framework/display/DisplayUtils.h"
#include "shell/config/GlobalConfig.h"
#include "support/ParkTest.h"
#include "world/interact/InteractEvents.h"
#include "world/interact/InteractType.h"
#include "world/scene/SceneData.h"

namespace {

class Interactions : public ParkTest {
protected:
    /// Seconds.
    static constexpr float kInterval = 20;

    /// A park with an income, in which both the wish pool (level 1) and the salesman (level 2) come soon.
    void StartAtLevel(int level) {
        // The two rewards get an interval of 20 seconds, while automatic tips are pushed out to
        // 1000, beyond the reach of these tests, since a tip could be mistaken for a gift.
        StartInPark({.attractions = {{0, kCarousel}}, .level = level, .adjust = [] {
                         GlobalConfig::Instance().salesmanRewardCD = kInterval;
                         GlobalConfig::Instance().wishRewardCD = kInterval;
                         GlobalConfig::Instance().tipAutoCD = 1000;
                     }});
        // Listening begins once the park is running, so the counters hold nothing from its
        // start-up.
        Listen<MEvent_InteractStart>([this](const auto& event) { ++started[event.interactType]; });
        Listen<MEvent_InteractEnd>([this](const auto& event) { ++ended[event.interactType]; });
        _unearnedAtStart = GetUnearned();
    }
    /// Shows count towards the lifetime total, gifts do not, and no tip comes in time.
    double GetGifts() const { return GetUnearned() - _unearnedAtStart; }
    static double GetIncome() { return CircusUtils::GetMinIncome(&SceneData::Current()); }

    void OpenOffer() {
        game.Until("UISalesmanFloatTalk", 60);
        Press("UISalesmanFloatTalk.btnClick");
    }
    void WatchVideo(std::string_view button, VideoResult result) {
        game.video.result = result;
        Press(button);
    }
    // Brackets the moment by a second on either side: for 10 seconds, nothing may start by 9 and
    // exactly one wish must have started by 11. Reading the counter also creates its entry in the
    // map, so a check for an empty map has to come before the first call.
    void ExpectWishAfter(double seconds) {
        const int before = started[InteractType::Wish];
        game.Wait(seconds - 1);
        EXPECT_EQ(started[InteractType::Wish], before);
        game.Wait(2);
        EXPECT_EQ(started[InteractType::Wish], before + 1);
    }
    static void SetWishUnlocked(bool isUnlocked) {
        SceneData::Current().unlockFuncs["6"] = isUnlocked;
        // The flag alone is not enough for the test's purpose: the event is what announces the
        // changed unlock state to its listeners.
        Dispatch(MEvent_ParkLevelUp{});
    }

    std::map<int, int> started;
    std::map<int, int> ended;

private:
    // A show raises cash and lifetime total alike and cancels out here, whereas a gift raises the
    // cash alone and remains.
    static double GetUnearned() { return SceneData::Current().cash() - SceneData::Current().historyCash(); }

    double _unearnedAtStart = 0;
};

TEST_F(Interactions, FirstComesAfterHalfTheIntervalAndTheNextAWholeOneAfterItsEnd) {
    StartAtLevel(0);
    game.Wait(kInterval);
    EXPECT_TRUE(started.empty());

    SetWishUnlocked(true);
    game.Wait(4);
    // Announcing an unlock that is already in force must not restart the countdown. Half of 20 is
    // 10, and 4 have passed, so 6 remain.
    SetWishUnlocked(true);
    ExpectWishAfter(kInterval / 2 - 4);

    // The end of another visitor must not set the wish timer going; only one wish has started even
    // after 21 more seconds.
    Dispatch(MEvent_InteractEnd{.interactType = InteractType::Salesman});
    game.Wait(kInterval + 1);
    EXPECT_EQ(started[InteractType::Wish], 1);
    Dispatch(MEvent_InteractEnd{.interactType = InteractType::Wish});
    ExpectWishAfter(kInterval);

    Dispatch(MEvent_InteractEnd{.interactType = InteractType::Wish});
    // Locking during the countdown cancels it. After the new unlock a whole interval is due, not
    // half, because this is no longer the first wish.
    SetWishUnlocked(false);
    game.Wait(kInterval + 1);
    EXPECT_EQ(started[InteractType::Wish], 2);
    SetWishUnlocked(true);
    ExpectWishAfter(kInterval);
}

TEST_F(Interactions, WishPoolPaysOnATap) {
    StartAtLevel(1);
    game.Until("UIWishPoolFloat");
    const double reward = GetIncome();
    ASSERT_GT(reward, 0);
    EXPECT_EQ(game.GetText("UIWishPoolFloat.textMoney"), "+" + DisplayUtils::ToSIPrefix(reward));
    Press("UIWishPoolFloat.btnClick");
    EXPECT_NEAR(GetGifts(), reward, 0.001);
    EXPECT_FALSE(game.IsVisible("UIWishPoolFloat"));
}

TEST_F(Interactions, WishPoolCostsAVideoWithCashOnAndPaysOnce) {
    game.options.build.cashEnabled = true;
    StartAtLevel(1);
    // The check at the top of the second pass proves that the skipped video paid nothing and left
    // the pool there to be tapped again.
    for (const VideoResult result : {VideoResult::Skipped, VideoResult::Finished}) {
        EXPECT_NEAR(GetGifts(), 0, 0.001);
        Press("UIWishPoolFloat.btnClick");
        WatchVideo("ADConfirm.btnEnter", result);
    }
    EXPECT_NEAR(GetGifts(), GetIncome(), 0.001);
    EXPECT_EQ(ended[InteractType::Wish], 1);
}

TEST_F(Interactions, SalesmanPaysOnceForAWatchedVideoAndLeaves) {
    StartAtLevel(2);
    OpenOffer();
    const double reward = GetIncome() * 10;
    EXPECT_EQ(game.GetText("UIInteractReward.textReward"), DisplayUtils::ToSIPrefix(reward));
    // Two skips in a row show that the offer stays open and can be tried again without paying.
    WatchVideo("UIInteractReward.btnAD", VideoResult::Skipped);
    WatchVideo("UIInteractReward.btnAD", VideoResult::Skipped);
    EXPECT_NEAR(GetGifts(), 0, 0.001);

    WatchVideo("UIInteractReward.btnAD", VideoResult::Finished);
    EXPECT_NEAR(GetGifts(), reward, 0.001);
    EXPECT_FALSE(game.IsVisible("UIInteractReward"));
    // The window closes at once but the salesman still has to walk off, so his end event is waited
    // for.
    game.Until("his exit", [&] { return ended[InteractType::Salesman] == 1; });
    EXPECT_EQ(started[InteractType::FloatCash], 0);
}

TEST_F(Interactions, AnOfferTurnedDownIsNotPaidByALaterVideo) {
    StartAtLevel(2);
    OpenOffer();
    WatchVideo("UIInteractReward.btnAD", VideoResult::Skipped);
    Press("UIInteractReward.btnCancel");
    EXPECT_FALSE(game.IsVisible("UISalesmanFloatTalk"));

    // The refused offer had already asked for a video. A finished one for a different purpose must
    // not pay it afterwards; the count of 2 is one skipped and one finished.
    Press("UIHUD.btnAddDiamond");
    WatchVideo("UIPayFreeExchangeCell.btnExchange", VideoResult::Finished);
    EXPECT_EQ(game.video.showCount, 2);
    game.Until("his exit", [&] { return ended[InteractType::Salesman] == 1; });
    EXPECT_NEAR(GetGifts(), 0, 0.001);
}

TEST_F(Interactions, RedPacketEndsWithItsFlightOrWithAVideo) {
    game.options.build.cashEnabled = true;
    StartAtLevel(2);
    game.Until("UIInteractFloatCash", 16);
    // Left untapped, the packet ends by itself within 7.1 seconds. The second one is tapped after
    // 3, while it is still in flight.
    game.Wait(7.1);
    EXPECT_EQ(ended[InteractType::FloatCash], 1);
    EXPECT_FALSE(game.IsVisible("UIInteractFloatCash"));

    game.Until("UIInteractFloatCash", 31);
    game.Wait(3);
    Press("UIInteractFloatCash.btnClick");
    WatchVideo("ADConfirm.btnEnter", VideoResult::Finished);
    EXPECT_EQ(ended[InteractType::FloatCash], 2);
    // The packet's reward does not go into the park's money.
    EXPECT_NEAR(GetGifts(), 0, 0.001);
}

}  // namespace
