/*
 * Runs publicity campaigns from the tab: paying for them, doubling them by video, replacing them
 * and letting them expire. `Publish` presses the request and then the given answers in the order
 * in which the dialogs appear. The outcome is read from the park's two maps, one holding the end
 * time of a campaign and the other its number of runs. End times are clock times, so campaigns go
 * on while the game is closed.
 */
#include "business/circus/CircusEvents.h"
#include "business/circus/CircusUtils.h"
#include "engine/ui/Toggle.h"
#include "framework/clock/TimeUtil.h"
#include "support/ParkTest.h"
#include "world/scene/SceneData.h"

namespace {

using testing::HasSubstr;

constexpr int kFlyers = 100001;
constexpr int kPosters = 100002;
constexpr const char* kPublish = "UITabCircusPublic.btnPublic";
constexpr const char* kOnce = "ADConfirm.btnCancel";
constexpr const char* kTwiceAsLong = "ADConfirm.btnEnter";
constexpr const char* kReplace = "Confirm.btnEnter";
constexpr double kPurse = 1e6;

class Publicity : public ParkTest {
protected:
    void OpenPublicity() {
        StartInPark({.attractions = {{0, kCarousel}}, .cash = kPurse, .level = 2});
        Press("UIHUD.btnPublic");
    }
    void Select(int position) { Press(fmt::format("UITabCircusPublic.toggle{}", position)); }
    // The list must match the dialogs that will open: one answer for a plain run, two when a
    // running campaign has to be replaced first.
    void Publish(std::initializer_list<const char*> answers) {
        Press(kPublish);
        for (const char* answer : answers) Press(answer);
    }

    static SceneAbstractData& Park() { return SceneData::Current(); }
    // Meaningful only while the campaign runs, as the map otherwise holds `kNotRunning` instead of
    // an end time.
    static double SecondsLeft(int campaign) {
        return static_cast<double>(Park().publicMap[campaign] - TimeUtil::GetCurrentSec2019());
    }
};

TEST_F(Publicity, ACampaignIsRunDoubledAndReplaced) {
    OpenPublicity();
    const double income = CircusUtils::GetMinIncome(&Park());
    ASSERT_GT(income, 0);
    Publish({kOnce});
    // A run costs one minute's minimum income.
    EXPECT_EQ(Park().cash(), kPurse - income);
    EXPECT_NEAR(SecondsLeft(kFlyers), 60, 2);
    EXPECT_FALSE(game.IsVisible(kPublish));

    Select(1);
    Publish({kReplace, kTwiceAsLong});
    game.Wait(0.6);
    EXPECT_EQ(Park().publicMap[kFlyers], SceneAbstractData::kNotRunning);
    // Posters last 120 seconds, and the video doubles that to 240.
    EXPECT_NEAR(SecondsLeft(kPosters), 240, 2);
    // Accepts 00:03:50 to 00:03:59 as well as 00:04:00, since a few seconds may have passed.
    EXPECT_THAT(game.GetText("UITabCircusPublic.textRemainTime"), testing::ContainsRegex("00:0(3:5|4:00)"));
    EXPECT_EQ(game.GetText("UITabCircusPublic.textTimes"), "Times run: 1");
}

TEST_F(Publicity, TheEndOfAReplacedRunSparesANewRunOfTheSameCampaign) {
    OpenPublicity();
    Publish({kOnce});
    // Requests the same campaign again while it is running. Ending the old run must not erase the
    // new one, which has twice 60 seconds ahead of it; the wait gives a late ending time to show
    // itself.
    Dispatch(MEvent_CircusSendPublic{.sceneData = &Park(), .index = kFlyers});
    Press(kTwiceAsLong);
    game.Wait(1);
    EXPECT_NEAR(SecondsLeft(kFlyers), 120, 3);
}

TEST_F(Publicity, TheMoneyIsCheckedAtTheRequestAndAgainAtTheStart) {
    OpenPublicity();
    Park().SetCash(CircusUtils::GetMinIncome(&Park()));
    Press(kPublish);
    // The money disappears while the dialog is open, after the request has passed its check. The
    // start has to check again, or the cash would fall below zero.
    Park().SetCash(0);
    Press(kTwiceAsLong);
    EXPECT_EQ(TakeAlert(), "Not enough coins");
    Press(kPublish);
    EXPECT_EQ(TakeAlert(), "Not enough coins");
    EXPECT_EQ(Park().publicTimesMap[kFlyers], 0);
    EXPECT_GE(Park().cash(), 0);
}

TEST_F(Publicity, SkippedVideosBuyNoExtraRuns) {
    OpenPublicity();
    game.video.result = VideoResult::Skipped;
    // No number of skipped videos may add up to a run.
    for (int skip = 0; skip < 3; ++skip) Publish({kTwiceAsLong});
    EXPECT_EQ(Park().publicTimesMap[kFlyers], 0);
    game.video.result = VideoResult::Finished;
    Publish({kTwiceAsLong});
    EXPECT_EQ(Park().publicTimesMap[kFlyers], 1);
}

TEST_F(Publicity, ACampaignOutlastsARestartAndEndsWhileTheGameIsClosed) {
    OpenPublicity();
    Select(1);
    Publish({kOnce});
    // The posters run for 120 seconds: after 30 they are still up, and after 30 + 120 they are
    // over.
    RestartInPark(30);
    Press("UIHUD.btnPublic");
    EXPECT_TRUE(game.IsVisible("UITabCircusPublic.textRemainTime"));
    RestartInPark(120);
    EXPECT_EQ(Park().publicMap[kPosters], SceneAbstractData::kNotRunning);
}

TEST_F(Publicity, TheTabKeepsUpInsideTheCircusWindow) {
    // With two runs behind it the effect is 10%; the third run raises it to 20%.
    StartInPark({.level = 2, .adjust = [] { Park().publicTimesMap[kFlyers] = 2; }});
    Press("UIHUD.btnDev");
    Press("UICircusDev.tabPublic");
    EXPECT_THAT(game.GetText("UITabCircusPublic.textEffect"), HasSubstr("Passers-by +10%"));
    Publish({kOnce});
    EXPECT_THAT(game.GetText("UITabCircusPublic.textEffect"), HasSubstr("Passers-by +20%"));
    EXPECT_FALSE(game.IsVisible(kPublish));
    // Moves the clock past the 60-second run without playing the frames; the short wait then lets
    // the tab notice.
    game.clock.Advance(60);
    game.Wait(0.6);
    EXPECT_TRUE(game.IsVisible(kPublish));
}

TEST_F(Publicity, AShortRowIsPagedAndKeepsItsSelection) {
    // Overrides the layout with a row of two toggles, before the window is opened, so that the
    // campaigns no longer all fit.
    assets.Write("UI/circus/CircusMain/CircusPublic.xml", R"(<template><import src="UI/kit"/>
        <node anchor="fill"><UICircusPublic/><window height="990">
          <include name="uiPublic" src="UI/circus/CircusMain/tab/TabPublic" count="2" width="300"/>
        </window></node></template>)");
    OpenPublicity();
    Press("UITabCircusPublic.btnLast");
    // Paging back moves the first campaign to the second place, and the selection goes with the
    // campaign, not with the toggle.
    EXPECT_TRUE(game.Find("UITabCircusPublic.toggle1").GetComponent<Toggle>()->IsOn());
    Press("UITabCircusPublic.btnNext");
    Press("UITabCircusPublic.btnNext");
    // Two pages on, the flyers have left the row, yet their 60 seconds are still described. The
    // first place now holds the posters with 120.
    EXPECT_EQ(game.GetText("UITabCircusPublic.textDuration"), "Lasts 60s");
    Select(0);
    EXPECT_EQ(game.GetText("UITabCircusPublic.textDuration"), "Lasts 120s");
}

}  // namespace
