/*
 * Claims achievements through the list and by event, and checks what is paid and what a restart
 * remembers. Tables and build options are set before the park starts. A claimed row leaves the
 * list and the next one moves up, so the tests can press the same top button again and again.
 * Progress made while the list is open shows in it at once.
 */
#include "framework/module/ModuleEventManager.h"
#include "progression/achievement/AchievementEvents.h"
#include "progression/achievement/AchievementManager.h"
#include "shell/config/AchievementConfig.h"
#include "shell/player/PlayerData.h"
#include "support/ParkTest.h"
#include "world/scene/SceneData.h"

namespace {

constexpr const char* kTopClaim = "UITabCircusAchievementCell[0].btnGet";

class Achievements : public ParkTest {
protected:
    void OpenList() { Press("UIHUD.btnAchievement"); }

    /// Nine achievements that are met from the start, each worth a diamond.
    void UseNineGifts() {
        std::string rows;
        for (int index = 1; index <= 9; ++index) {
            // The doubled braces come out as single ones, and only the first row goes without a
            // leading comma, which keeps the joined rows valid JSON.
            rows += fmt::format(R"({}{{"index": {}, "arguments": "6:1", "style": 1, "reward": 1, "map": "city_a"}})",
                                index == 1 ? "" : ",", index);
        }
        UseTable("achievement", "[" + rows + "]");
    }
};

TEST_F(Achievements, AreClaimedFromTheListAndStayClaimed) {
    UseTable("achievement", R"([
        {"index": 1, "sort": 1, "arguments": "1:500", "style": 1, "reward": 5, "map": "city_a"},
        {"index": 2, "sort": 2, "arguments": "12:7", "style": 1, "reward": 5, "map": "city_a"},
        {"index": 3, "sort": 3, "arguments": "9:4", "style": 1, "reward": 5, "map": "city_a"},
        {"index": 4, "sort": 4, "arguments": "8:2", "style": 2, "reward": 500, "map": "city_a"}])");
    StartInPark();
    OpenList();
    EXPECT_EQ(game.GetText("UITabCircusAchievementCell[0].textProgress"), "(0/500)");
    EXPECT_FALSE(game.IsVisible(kTopClaim));

    // Two taps meet row 4, which asks for 8:2, and it goes above the unmet rows in spite of its
    // sort of 4.
    SceneData::Current().SetHistoryClickHall(2);
    EXPECT_EQ(game.GetText("UITabCircusAchievementCell[0].textContent"), "Tap the big top 2 times ");
    Press(kTopClaim);
    // Row 4 pays its 500 in coins, on top of the 1000 the park starts with.
    EXPECT_EQ(SceneData::Current().cash(), 1500);

    // That reward has earned the next one.
    Press(kTopClaim);
    EXPECT_EQ(PlayerData::Instance().gold, 5);
    Press("UIAchievement.toggleHUDShow");
    Press("UIAchievement.btnClose");
    EXPECT_FALSE(game.IsVisible("UIAchievement"));

    RestartInPark();
    OpenList();
    // Rows 4 and 1 are claimed, so row 3 with its target of 4 tops the list. Row 2 gets no cell.
    EXPECT_EQ(game.GetText("UITabCircusAchievementCell[0].textProgress"), "(0/4)");
    EXPECT_FALSE(game.IsVisible("UITabCircusAchievementCell[1]"));
    EXPECT_FALSE(game.IsVisible("UIAchievement.toggleHUDShow/on"));
    EXPECT_EQ(PlayerData::Instance().gold, 5);
}

TEST_F(Achievements, PayOnlyWhenMetAndOnlyOnce) {
    StartInPark();
    // A copy, so the test can raise its progress without touching the manager's own entry.
    AchievementShowData claim = *AchievementManager::Instance().achieveDatas.back();
    Dispatch(MEvent_AchievementGet{.showData = &claim});
    EXPECT_EQ(PlayerData::Instance().gold, 0);

    claim.progressCount = claim.progressMaxCount;
    Dispatch(MEvent_AchievementGet{.showData = &claim});
    Dispatch(MEvent_AchievementGet{.showData = &claim});
    EXPECT_EQ(PlayerData::Instance().gold, 5);
}

TEST_F(Achievements, NeedNoVideoWithTheCashSwitchOff) {
    UseNineGifts();
    StartInPark();
    OpenList();
    for (int claim = 0; claim < 9; ++claim) Press(kTopClaim);
    EXPECT_EQ(PlayerData::Instance().gold, 9);
    EXPECT_EQ(game.video.showCount, 0);
    EXPECT_TRUE(game.IsVisible("UIAchievement.objEmpty"));
}

TEST_F(Achievements, TheEighthCostsAVideoWithTheCashSwitchOn) {
    UseNineGifts();
    game.options.build.cashEnabled = true;
    StartInPark();
    OpenList();
    for (int claim = 0; claim < 7; ++claim) Press(kTopClaim);

    for (const VideoResult result : {VideoResult::Skipped, VideoResult::Skipped, VideoResult::Finished}) {
        // Checked before each press: 7 after the free claims, and still 7 after each skipped
        // video. Only the finished one brings the eighth diamond.
        EXPECT_EQ(PlayerData::Instance().gold, 7);
        game.video.result = result;
        Press(kTopClaim);
        Press("ADConfirm.btnEnter");
    }
    EXPECT_EQ(PlayerData::Instance().gold, 8);
}

}  // namespace
