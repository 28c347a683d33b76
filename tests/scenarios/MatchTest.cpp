/*
 * Follows the matches from entry fee to reward and story, on a calendar that runs on play time.
 * `PassDays` advances that clock and waits for the next look at the calendar, after which the
 * reward window may open by itself. The constructor replaces the story table before a park is
 * entered, so the dialogue is known. Progress is read from the park's cash, match index, next
 * match time and pending reward, and from the player's gold.
 */
#include "business/date/DateUtils.h"
#include "progression/story/StoryEvents.h"
#include "shell/player/PlayerData.h"
#include "support/ParkTest.h"
#include "world/scene/SceneData.h"

namespace {

using testing::HasSubstr;

class Matches : public ParkTest {
protected:
    /// The park level that unlocks matches.
    static constexpr int kLevel = 2;
    // Seconds of play that make up one day of the calendar.
    static constexpr int kDay = 60;
    /// The calendar is looked at every ten seconds.
    static constexpr double kTick = 10.5;

    Matches() {
        // The first group is listed with its second line on top, so it reads correctly only if the
        // lines are sorted by `order` and not taken as they come. Group 1 follows the first match
        // and group 2 the second.
        UseTable("story", R"([
            {"ID": 2, "groupId": 1, "order": 2, "headsite": "right", "dialog": "Hooray!", "guideImage": "clown"},
            {"ID": 1, "groupId": 1, "order": 1, "headsite": "left", "guideImage": "",
             "dialog": "Ladies and gentlemen, boys and girls, we have won our first ribbon!"},
            {"ID": 3, "groupId": 2, "order": 1, "headsite": "left", "dialog": "Champions!", "guideImage": "granny"},
            {"ID": 4, "groupId": 2, "order": 2, "headsite": "left", "dialog": "The end.", "guideImage": "tex"}])");
    }

    static SceneAbstractData& Park() { return SceneData::Current(); }
    static int64_t Gold() { return PlayerData::Instance().gold; }

    /// Moves the play clock on, without running all the frames, and lets the calendar notice.
    void PassDays(float days) {
        // Three days add 180 seconds to the play clock; the wait that follows adds about ten more.
        Park().enterTime += days * kDay;
        game.Wait(kTick);
    }
    void OpenMatch() { Press("UIHUDPayDay.btnOpen"); }
    std::string ReadCountdown() { return game.GetText("UIPayDay.textConditionPrefix"); }
    /// Pays for the first match on its day.
    void WinFirstMatch() {
        // The cash equals the fee of 500, so nothing is left over. The fee is paid when the match
        // is already due, which brings the reward window up straight away.
        StartInPark({.cash = 500, .gold = 0, .level = kLevel});
        PassDays(3);
        OpenMatch();
        Press("UIPayDay.btnPay");
    }
};

TEST_F(Matches, ArePaidForAndWonUpToTheLast) {
    StartInPark({.cash = 600, .gold = 0, .level = kLevel});
    OpenMatch();
    Press("UIPayDay.btnPay");
    // The second press must not charge again: 600 - 500 leaves 100.
    Press("UIPayDay.btnPay");
    EXPECT_EQ(Park().cash(), 100);
    EXPECT_TRUE(game.IsVisible("UIPayDay.textMoneyGot"));
    EXPECT_FALSE(game.IsVisible("UIPayDayReward"));

    // Time away does not bring the day nearer.
    RestartInPark(/*secondsAway=*/4 * kDay);
    EXPECT_EQ(DateUtils::GetLastDate(), 2);
    OpenMatch();
    PassDays(3);
    EXPECT_FALSE(game.IsVisible("UIPayDay"));
    EXPECT_EQ(game.GetText("UIPayDayReward.textMoney"), "2K");

    // The reward waits through a restart, and an eager finger is paid once.
    RestartInPark();
    OpenMatch();
    // Two bare taps in succession imitate the eager finger. Paid once, the reward gives 100 + 2000
    // = 2100.
    game.Tap("UIPayDayReward.btnGet");
    game.Tap("UIPayDayReward.btnGet");
    Press("UIStoryTalk.btnSkip");
    EXPECT_EQ(Park().cash(), 2100);
    EXPECT_EQ(Gold(), 10);

    OpenMatch();
    Press("UIPayDay.btnPay");
    PassDays(6);
    Press("UIPayDayReward.btnClose");
    // The second match costs 1000 and pays 4000: 2100 - 1000 + 4000 = 5100. With the cash option
    // off, closing the window collects the reward just as its button does.
    EXPECT_EQ(Park().cash(), 5100);
    EXPECT_EQ(Gold(), 30);
    EXPECT_EQ(game.GetText("UIStoryTalk.textDialogLeft"), "Champions!");

    RestartInPark();
    // No match is left after the second, so time brings nothing new and the HUD button opens
    // neither window.
    PassDays(20);
    OpenMatch();
    EXPECT_EQ(game.GetText("UIHUDPayDay.textContent"), "Champion!");
    EXPECT_FALSE(game.IsVisible("UIPayDay") || game.IsVisible("UIPayDayReward"));
}

TEST_F(Matches, AMissedOneIsWonAsSoonAsItsFeeIsPaid) {
    // Starts at the second match, whose fee is 1000, with one coin too few.
    StartInPark({.cash = 999, .level = kLevel, .adjust = [] { Park().matchIndex = 1; }});
    PassDays(8);
    OpenMatch();
    EXPECT_EQ(ReadCountdown(), "Entry fee unpaid");
    Press("UIPayDay.btnPay");
    EXPECT_EQ(TakeAlert(), "Not enough coins");
    EXPECT_EQ(Park().cash(), 999);

    Park().AddCash(1);
    Press("UIPayDay.btnPay");
    Press("UIPayDayReward.btnGet");
    // Lets the calendar look once more, to show that a match already won is not rewarded again.
    game.Wait(kTick);
    EXPECT_FALSE(game.IsVisible("UIPayDayReward"));
    EXPECT_EQ(Park().cash(), 4000);
    EXPECT_EQ(Park().nextMatchTime, -1);
}

TEST_F(Matches, EachWatchedVideoPostponesByTenDays) {
    StartInPark({.cash = 500, .level = kLevel});
    const float date = Park().nextMatchTime;
    OpenMatch();
    game.video.result = VideoResult::Skipped;
    for (int i = 0; i < 3; ++i) Press("UIPayDay.btnAD");
    EXPECT_EQ(Park().nextMatchTime, date);

    game.video.result = VideoResult::Finished;
    Press("UIPayDay.btnAD");
    EXPECT_EQ(Park().nextMatchTime, date + 10 * kDay);
    // Less than three days were left before the video, so with ten more the countdown shows 12
    // full days.
    EXPECT_THAT(ReadCountdown(), HasSubstr("12"));

    // An overdue match is counted from today.
    PassDays(30);
    Press("UIPayDay.btnAD");
    // The play clock runs on between the press and this reading, hence the tolerance of one
    // calendar look.
    EXPECT_NEAR(Park().nextMatchTime, Park().enterTime + 10 * kDay, kTick);
}

TEST_F(Matches, AreCountedFromTheLevelThatUnlocksThem) {
    StartInPark({.level = kLevel - 1});
    // Twenty days below the unlocking level must not count. The first match is set three days
    // after the level is reached, not in the past.
    PassDays(20);
    Park().SetHistoryRepute(1000);
    game.Until("UIParkLevelUp");
    EXPECT_FLOAT_EQ(Park().nextMatchTime, Park().enterTime + 3 * kDay);
}

TEST_F(Matches, WithCashOnTheRewardTakesAVideoAndPaysOnce) {
    game.options.build.cashEnabled = true;
    WinFirstMatch();
    game.video.result = VideoResult::Skipped;
    Press("UIPayDayReward.btnGet");
    // A skipped video keeps the reward pending, so it can be opened again from the HUD and
    // collected with a finished one.
    EXPECT_EQ(Gold(), 0);

    game.video.result = VideoResult::Finished;
    OpenMatch();
    Press("UIPayDayReward.btnGet");
    Press("UIStoryTalk.btnSkip");
    EXPECT_EQ(Gold(), 10);

    // Closing the window gives the reward up.
    PassDays(6);
    OpenMatch();
    Press("UIPayDay.btnPay");
    Press("UIPayDayReward.btnClose");
    // The story comes even though the reward was given up. Gold stays at 10, and -1 marks that no
    // reward is pending.
    game.Until("UIStoryTalk");
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(Park().matchReward, -1);
}

TEST_F(Matches, TheStoryFollowsTheRewardALineAtATime) {
    WinFirstMatch();
    Press("UIPayDayReward.btnGet");
    // The first tap only completes the typing.
    Press("UIStoryTalk.textDialogLeft");
    EXPECT_THAT(game.GetText("UIStoryTalk.textDialogLeft"), HasSubstr("first ribbon"));
    // One speaker is shown at a time: the right-hand picture stays hidden during the left-hand
    // line, and the reverse holds after the next tap.
    EXPECT_FALSE(game.IsVisible("UIStoryTalk.imageRight"));

    // A story with no lines does not disturb it.
    Dispatch(MEvent_StoryStart{.storyID = 99});
    Press("UIStoryTalk.textDialogLeft");
    EXPECT_EQ(game.GetText("UIStoryTalk.textDialogRight"), "Hooray!");
    EXPECT_FALSE(game.IsVisible("UIStoryTalk.imageLeft"));

    Press("UIStoryTalk.btnScreen");
    EXPECT_FALSE(game.IsVisible("UIStoryTalk"));
}

}  // namespace
