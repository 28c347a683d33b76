/*
 * Checks that the HUD shows the park's state and that its buttons start what they should, or
 * explain why not. Tests change the shared park, player and fever data directly and then read the
 * labels. Some labels follow only a refresh event and are redrawn in a later frame, while others
 * are polled, so the kind of wait after a change is part of what is tested. Listeners count the
 * events that a press sends.
 */
#include <cmath>
#include <fstream>
#include <iterator>

#include "business/circus/CircusEvents.h"
#include "business/circus/FeverData.h"
#include "business/date/DateEvents.h"
#include "engine/ui/Image.h"
#include "shell/config/MatchConfig.h"
#include "shell/config/Translate.h"
#include "shell/hud/HUDEvents.h"
#include "shell/hud/UIHUDFever.h"
#include "shell/player/PlayerData.h"
#include "support/ParkTest.h"
#include "world/scene/SceneData.h"

namespace {

class HUD : public ParkTest {
protected:
    void Refresh() {
        // Only asks for a redraw. The labels are still old until a frame has passed.
        Dispatch(MEvent_HUDRefresh{});
        game.Wait(0.1);
    }
    void AddFeverPoints(int points) {
        FeverData::Instance().AddFeverValue("city_a", points);
        game.Wait(0.1);
    }
    static int GetFeverStatus() { return FeverData::Instance().GetFeverStatus("city_a"); }
};

TEST_F(HUD, ShowsAmountsInTheFrameAfterARefreshIsAskedFor) {
    StartInPark({.cash = 128'400, .gold = 240});
    EXPECT_EQ(game.GetText("UIHUD.textGold"), "240");
    EXPECT_FALSE(game.IsVisible("UIHUD.btnCash"));

    SceneData::Current().SetCash(2'500'000);
    SceneData::Current().SetRepute(9200);
    Dispatch(MEvent_HUDRefresh{});
    // Still the old amount: the event marks the HUD for redrawing and does not redraw it on the
    // spot.
    EXPECT_EQ(game.GetText("UIHUD.textMoney"), "128.4K");
    game.Wait(0.1);
    EXPECT_EQ(game.GetText("UIHUD.textMoney"), "2.5M");
    EXPECT_EQ(game.GetText("UIHUD.textRepute"), "9.2K");
}

TEST_F(HUD, LockedFunctionsExplainThemselvesAndOpenNothing) {
    StartInPark({.level = 1});
    int opened = 0;
    // Counts openings by their event, since a window that is merely not visible yet would look the
    // same as one that was refused.
    Listen<MEvent_CircusUIDevOpen>([&](const auto&) { ++opened; });
    EXPECT_TRUE(game.IsVisible("UIHUD.devLock"));
    EXPECT_FALSE(game.IsVisible("UIHUD.publicLock"));
    EXPECT_FALSE(game.IsVisible("UIHUD.uiPayDay"));

    Press("UIHUD.btnDev");
    EXPECT_TRUE(game.IsVisible("Toast"));
    EXPECT_EQ(opened, 0);
}

TEST_F(HUD, SatisfactionIsFollowedAndItsBandIsMarked) {
    StartInPark({.satisfaction = 69});
    EXPECT_EQ(game.GetText("UIHUD.textSatisfaction"), "69");
    SceneData::Current().satisfaction = 70;
    // No refresh is sent here. The HUD looks at the value by itself about once a second.
    game.Wait(1.1);
    EXPECT_EQ(game.GetText("UIHUD.textSatisfaction"), "70");

    Press("UIHUD.btnSatisfaction");
    // The band below ends in plain "×1" with no closing tag, so the colour is on the matching band
    // and not on its neighbour.
    EXPECT_THAT(game.GetText("UIHUD.textSatisfactionDetail"),
                testing::EndsWith("×1\n<color=#17f4e6>Satisfaction 70-100: all income ×1.5</color>"));
    Press("UIHUD.btnSatisfactionClose");
    EXPECT_FALSE(game.IsVisible("UIHUD.objSatisfactionDetail"));
}

TEST_F(HUD, StripFollowsProgressAndPaysOnATap) {
    StartInPark({.attractions = {{0, kCarousel}}, .cash = 0, .gold = 0});
    game.Until("UIHUD.textAchievement");
    Press("UIHUD.objAchievement");
    // The carousel that is already there fulfils the first goal, whose reward is the only income.
    EXPECT_EQ(game.GetText("UIHUD.textMoney"), "40");

    SceneData::Current().SetHistoryCash(125.7);
    game.Wait(0.1);
    // Rounded down, so that a goal is not shown as reached too early.
    EXPECT_THAT(game.GetText("UIHUD.textAchievementNoGet"), testing::EndsWith("(125/500)"));
    Press("UIHUD.objAchievement");
    EXPECT_EQ(PlayerData::Instance().gold, 0);

    SceneData::Current().SetHistoryCash(500);
    Press("UIHUD.btnGetAchieve");
    EXPECT_EQ(game.GetText("UIHUD.textGold"), "5");
    EXPECT_FALSE(game.IsVisible("UIHUD.objAchievement"));
}

TEST_F(HUD, FeverStartsFromTheThresholdAndTheGaugeComesBack) {
    StartInPark();
    // One point short of the threshold: the press must do nothing.
    AddFeverPoints(FeverData::GetNormalFeverValue("city_a") - 1);
    Press("UIHUD.btnFever");
    EXPECT_EQ(GetFeverStatus(), FeverData::FEVER_NONE);

    AddFeverPoints(1);
    Press("UIHUD.btnFever");
    EXPECT_EQ(GetFeverStatus(), FeverData::FEVER_NORMAL);
    game.Until("UIHUD.objRunning", 0.6);
    game.UntilGone("UIHUD.objRunning", FeverData::GetFeverTime() + 1);
    EXPECT_EQ(game.GetText("UIHUD.textProgress"), "0%");

    // Twice what a full gauge holds, to show that the percentage stops at 100.
    AddFeverPoints(FeverData::GetDoubleFeverValue("city_a") * 2);
    EXPECT_EQ(game.GetText("UIHUD.textProgress"), "100%");
    Press("UIHUD.btnFever");
    EXPECT_EQ(GetFeverStatus(), FeverData::FEVER_DOUBLE);
    RestartInPark();
    // One normal and one double fever, both kept over the restart.
    EXPECT_EQ(PlayerData::Instance().feverTimes(), 2);
}

TEST_F(HUD, TheFeverGaugeMarksTheStartOfTheParksPresentLevel) {
    // A level with another share of the gauge to collect before a fever can start.
    std::ifstream file(assets.GetPath() / "config/global.json");
    std::string tuning(std::istreambuf_iterator<char>(file), {});
    constexpr std::string_view kFullGauges = R"("15,30")";
    // Takes the shipped tuning and changes a single value. If that text is ever edited, find()
    // returns npos and replace() throws, so the test cannot go on with the wrong gauge.
    UseTable("global", tuning.replace(tuning.find(kFullGauges), kFullGauges.size(), R"("15,40")"));
    StartInPark();
    const UIHUDFever& gauge = *game.Find("UIHUDFever").GetComponent<UIHUDFever>();
    const auto expectStartAt = [&](float share) {
        EXPECT_FLOAT_EQ(gauge.imageProgressBgFever->fillAmount, 1 - share);
        const float angle = glm::degrees(glm::eulerAngles(gauge.imageProgressFever->GetNode().GetLocalRotation()).z);
        // The angle may come out negative, so it is brought into the range from 0 to 360 first:
        // -120 becomes 240. For a start at 10 of 15 the mark belongs at 120 degrees.
        EXPECT_NEAR(std::fmod(angle + 360, 360), (1 - share) * 360, 0.01);
    };
    expectStartAt(10.0f / 15);

    AddFeverPoints(FeverData::GetNormalFeverValue("city_a"));
    Press("UIHUD.btnFever");
    // Changed only after the fever has begun, so that the old threshold still applies to the
    // press. The mark must be right for the new level once the gauge is back.
    SceneData::Current().level = 1;
    game.Until("UIHUD.objRunning", 0.6);
    game.UntilGone("UIHUD.objRunning", FeverData::GetFeverTime() + 1);
    expectStartAt(20.0f / 40);
}

TEST_F(HUD, AFeverThatCostsAVideoStartsOnceHoweverManyWereSkipped) {
    game.options.build.cashEnabled = true;
    // After two fevers, the next one asks for a video before it starts.
    StartInPark({.adjust = [] { PlayerData::Instance().SetFeverTimes(2); }});
    int requests = 0;
    Listen<MEvent_CircusFeverStart>([&](const auto&) { ++requests; });
    AddFeverPoints(FeverData::GetNormalFeverValue("city_a"));
    for (const VideoResult result : {VideoResult::Skipped, VideoResult::Skipped, VideoResult::Finished}) {
        // Checked before each attempt, so a skipped video is seen to start nothing. Anything that
        // a skip left waiting would add to the count after the finished one.
        EXPECT_EQ(requests, 0);
        game.video.result = result;
        Press("UIHUD.btnFever");
        Press("ADConfirm.btnEnter");
    }
    EXPECT_EQ(requests, 1);
}

TEST_F(HUD, MatchNoticeTellsWhereTheParkStands) {
    StartInPark({.level = 2});
    const struct {
        float secondsLeft;
        int status;
        std::string text;
    } cases[] = {
        {150, 0, "Contest in 2d"},
        {-10, 0, "<color=#ff0000>Entry fee unpaid</color>"},
        {150, 1, "Entered!\n" + Tr("({0}天后)", 2)},
        {30, 1, "Entered!"},
    };
    SceneAbstractData& scene = SceneData::Current();
    for (const auto& [secondsLeft, status, text] : cases) {
        // Set relative to enterTime. In these cases 150 reads as two days, 30 is too short for a
        // count of days, and a negative value means that the contest's time has passed.
        scene.nextMatchTime = scene.enterTime + secondsLeft;
        scene.matchStatus = status;
        Refresh();
        EXPECT_EQ(game.GetText("UIHUDPayDay.textContent"), text);
    }

    // No contest is ahead, and a reward is waiting instead, which now takes over the notice.
    scene.nextMatchTime = -1;
    scene.matchReward = 1;
    Refresh();
    EXPECT_EQ(game.GetText("UIHUDPayDay.textContent"), "Champion!");
    EXPECT_TRUE(game.IsVisible("UIHUDPayDay.objReward"));
    int rewardedMatch = 0;
    // Copies the ID during the call and does not keep the event's pointer beyond it.
    Listen<MEvent_DateUIMatchRewardOpen>([&](const auto& event) { rewardedMatch = event.cfg->ID; });
    Press("UIHUD.btnOpen");
    EXPECT_EQ(rewardedMatch, 2);
}

}  // namespace
