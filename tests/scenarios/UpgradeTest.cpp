/*
 * Buys levels and researches stars for the carousel in a simulated park and checks levels, coins,
 * times and the stars on display. A shared fixture starts the park and opens the windows; two
 * fixtures on top of it replace the level and star tables before the start, with round prices that
 * make the sums easy to follow. Tests press the buttons of the windows, or dispatch the request
 * event directly to get past them. Restarts, some after time away, check that the results were
 * saved.
 */
#include "engine/ui/Slider.h"
#include "framework/clock/TimeUtil.h"
#include "progression/achievement/AchievementManager.h"
#include "shell/player/PlayerData.h"
#include "shell/ui/LayerManager.h"
#include "shell/ui/widgets/StarRow.h"
#include "shell/ui/widgets/UIModelBlind.h"
#include "support/ParkTest.h"
#include "world/building/BuildingCenter.h"
#include "world/building/BuildingEvents.h"
#include "world/building/overlay/UIBuildingStarProgress.h"
#include "world/scene/SceneCenterProcessor.h"
#include "world/scene/SceneData.h"

namespace {

class Upgrades : public ParkTest {
protected:
    void StartWithCarousel(double cash) { StartInPark({.attractions = {{0, kCarousel}}, .cash = cash, .level = 2}); }

    // Looked up at each call, so the tests go on reading the current object after a restart.
    static BuildingAbstractData& Carousel() { return *SceneData::Current().GetBuildingData(kCarousel); }
    static double Coins() { return SceneData::Current().cash(); }

    void Open(std::string_view option) {
        Press("slot:0");
        Press(fmt::format("UIBuildingClick.{}", option));
    }
};

/// Levels 0 to 100, at a million each, with a milestone at every 25th.
class Levels : public Upgrades {
protected:
    static constexpr double kPrice = 1e6;

    Levels() {
        std::string rows;
        // Three attractions with 101 levels each make 303 rows. The doubled braces print as single
        // ones, and the comma is left out before the first row. At multiples of 25 exEnPrice is
        // the level itself, as 50 at level 50, and elsewhere 0.
        for (const int type : {kCarousel, kJugglers, kFerrisWheel}) {
            for (int level = 0; level <= 100; ++level) {
                rows += fmt::format(
                    R"({}{{"buildingId": {}, "level": {}, "quality": 1, "cost": {}, "enterPrice": {}, "exEnPrice": {}}})",
                    rows.empty() ? "" : ",", type, level, kPrice, 2 * level, level % 25 == 0 ? level : 0);
            }
        }
        UseTable("building_level", "[" + rows + "]");
    }

    void Buy(std::string_view step) {
        Press(fmt::format("UIBuildingLevelUp.{}", step));
        Press("UIBuildingLevelUp.btnLevelUp");
    }
    /// What visitors pay meanwhile is far less than a level.
    static int AffordableLevels() { return static_cast<int>(Coins() / kPrice); }
};

TEST_F(Levels, AreBoughtByOneTenFiftyAndAsManyAsTheMoneyAllows) {
    // The 68 million pay for 1, 10 and 50 levels, which leads to level 61 and leaves 7 million.
    // Ten more are then refused whole, and the Max choice buys the 7.
    StartWithCarousel(68 * kPrice);
    Open("btnLevelUp");
    Buy("toggle1");
    EXPECT_EQ(Carousel().level, 1);
    Buy("toggle10");
    EXPECT_EQ(Carousel().level, 11);
    Buy("toggle50");
    EXPECT_EQ(Carousel().level, 61);
    EXPECT_EQ(game.GetText("UIBuildingLevelUp.textNextLv"), "75");
    game.Wait(1);
    // 11 is the distance from the milestone at 50 to level 61; 26 is one more than the 25 levels
    // between two milestones.
    EXPECT_FLOAT_EQ(game.Find("UIBuildingLevelUp.sliderProgress").GetComponent<Slider>()->GetValue(), 11 / 26.0f);

    // Ten are all or nothing.
    Buy("toggle10");
    EXPECT_TRUE(game.IsVisible("UIBuildingLevelUp.imageMask"));
    EXPECT_EQ(game.GetText("UIBuildingLevelUp.textCostMoney"), "Upgrade: 10M");
    EXPECT_EQ(AffordableLevels(), 7);
    Buy("toggleMax");
    EXPECT_EQ(Carousel().level, 68);
    EXPECT_EQ(AffordableLevels(), 0);

    // The offer follows the money, and stops at the top.
    Press("UIBuildingLevelUp.toggle50");
    // With 40 million at level 68, the choice of 50 is cut to the 32 levels up to 100, which
    // leaves 8 million.
    SceneData::Current().AddCash(40 * kPrice);
    Press("UIBuildingLevelUp.btnLevelUp");
    EXPECT_TRUE(game.IsVisible("UIBuildingLevelUp.objLevelMax"));
    EXPECT_FALSE(game.IsVisible("UIBuildingLevelUp.btnLevelUp"));

    RestartInPark();
    EXPECT_EQ(Carousel().level, 100);
    EXPECT_EQ(AffordableLevels(), 8);
}

TEST_F(Levels, ARequestThatIsOutOfRangeOrTooDearIsIgnored) {
    StartWithCarousel(0);
    Carousel().level = 50;
    // The carousel is at level 50, so these are a lower target, the same one, one past the top of
    // 100, and two levels for one coin less than their price.
    const struct {
        int target;
        double cash;
    } cases[] = {{49, 1e9}, {50, 1e9}, {101, 1e9}, {52, 2 * kPrice - 1}};
    for (const auto& [target, cash] : cases) {
        SceneData::Current().AddCash(cash - Coins());
        Dispatch(MEvent_BuildingSendLevelUp{.targetLv = target, .buildingData = &Carousel()});
        EXPECT_EQ(Carousel().level, 50) << target;
        EXPECT_EQ(Coins(), cash) << target;
    }
}

/// Two stars, at a million and 2000 s each. The first video takes 30% off, any other 600 s, and a diamond 2 s.
class Stars : public Upgrades {
protected:
    static constexpr double kPrice = 1e6;

    Stars() {
        std::string rows;
        for (const int type : {kCarousel, kJugglers, kFerrisWheel}) {
            for (int star = 0; star <= 2; ++star) {
                rows +=
                    fmt::format(R"({}{{"buildingId": {}, "star": {}, "cost": {}, "playTime": {}, "costTime": 2000}})",
                                rows.empty() ? "" : ",", type, star, kPrice, star * 0.1);
            }
        }
        UseTable("building_star", "[" + rows + "]");
    }

    void StartResearchWithoutVideo() {
        Press("UIBuildingStarUp.btnDev");
        Press("ADConfirm.btnCancel");
    }

    /// "1 of 2": the stars lit, of the places shown. Empty while the row is hidden.
    static std::string Lit(const Node& row) {
        // A hidden row gives an empty string, which a test can tell from a visible row with no
        // star lit, "0 of 2".
        if (!row.IsActiveInHierarchy()) return "";
        const auto shown = [&row](std::string_view list) {
            return std::ranges::count_if(row.Find(list)->GetChildren(),
                                         [](const auto& star) { return star->IsActive(); });
        };
        return fmt::format("{} of {}", shown("starList"), shown("noStarList"));
    }
    std::string LitInWindow(std::string_view row) { return Lit(game.Find(row)); }
    /// Under the slot's attraction, and kept there.
    static std::string LitUnderSlot(int slot) {
        for (const auto& marker :
             LayerManager::uiContainer().GetWorldLayer().GetComponentsInChildren<UIBuildingStarProgress>()) {
            if (marker->GetSlotIndex() != slot) continue;
            EXPECT_EQ(marker->modelBlind->modelTransform, SceneCenterProcessor::buildingCenter()->GetAnchor(slot));
            return Lit(marker->objStar->GetNode());
        }
        // Differs from the empty string, which means that the slot has a marker but hides it, as
        // slot 2 does while nothing stands there.
        return "no marker";
    }
};

TEST_F(Stars, AreResearchedSoonerForVideosAndDiamonds) {
    StartWithCarousel(1.5 * kPrice);
    Open("btnStarUp");
    EXPECT_THAT(game.GetText("UIBuildingStarUp.textPreviewTime"), testing::HasSubstr("+0.1"));
    Press("UIBuildingStarUp.btnDev");
    EXPECT_LT(Coins(), kPrice);
    const int64_t end = Carousel().starUpTime;
    EXPECT_NEAR(end - TimeUtil::GetCurrentSec2019(), 2000, 1);

    Press("ADConfirm.btnEnter");
    // 30% of the 2000 s is also 600 s, so the first video takes off as much as a later one.
    EXPECT_EQ(Carousel().starUpTime, end - 600);
    Press("UIBuildingStarUp.btnAd");
    EXPECT_EQ(Carousel().starUpTime, end - 1200);

    int64_t& diamonds = PlayerData::Instance().gold;
    // 2000 s less two videos of 600 s leave 800 s, or 400 diamonds at 2 s each, so 300 are
    // refused. The seconds that pass meanwhile lower the price, hence the 0 to 4 diamonds left
    // over after paying from 400.
    diamonds = 300;
    Press("UIBuildingStarUp.btnGold");
    EXPECT_EQ(TakeAlert(), "Not enough diamonds");
    EXPECT_EQ(diamonds, 300);
    EXPECT_EQ(Carousel().starUpTime, end - 1200);

    diamonds = 400;
    Press("UIBuildingStarUp.btnGold");
    EXPECT_NEAR(diamonds, 2, 2);
    game.Until("UIBuildingStarUp.btnDev", 1);
    EXPECT_EQ(Carousel().star, 1);

    // The money is short for the next.
    Press("UIBuildingStarUp.btnDev");
    EXPECT_FALSE(game.IsVisible("UIBuildingStarUp.objProgress"));
    RestartInPark();
    EXPECT_EQ(Carousel().star, 1);
}

TEST_F(Stars, ResearchGoesOnWhileTheGameIsClosedAndCountsForAchievements) {
    UseTable("achievement", R"([{"index": 1, "arguments": "13:100001:1", "style": 1, "reward": 5, "map": "city_a"}])");
    StartWithCarousel(1.5 * kPrice);
    Open("btnStarUp");
    StartResearchWithoutVideo();
    const int64_t end = Carousel().starUpTime;

    // 100 s are too few for the 2000 s, and the end is kept as a point in time, so a restart does
    // not move it.
    RestartInPark(100);
    EXPECT_EQ(Carousel().star, 0);
    EXPECT_EQ(Carousel().starUpTime, end);
    game.clock.Advance(2000);
    game.Wait(1);
    EXPECT_EQ(Carousel().star, 1);
    const AchievementShowData& achievement = *AchievementManager::Instance().achieveDatas.front();
    EXPECT_EQ(achievement.progressCount, achievement.progressMaxCount);

    SceneData::Current().AddCash(kPrice);
    Dispatch(MEvent_BuildingSendStarUp{.buildingData = &Carousel()});
    // One second more than the research takes, so the star is finished while the game is closed.
    RestartInPark(2001);
    EXPECT_EQ(Carousel().star, 2);
    EXPECT_EQ(Carousel().starUpTime, BuildingAbstractData::kNoResearch);
}

TEST_F(Stars, AreShownUnderTheirAttractionAndInItsWindows) {
    StartInPark({.attractions = {{0, kCarousel, 0, 1}, {1, kJugglers}}, .cash = 1.5 * kPrice, .level = 2});
    EXPECT_EQ(LitUnderSlot(0), "1 of 2");
    EXPECT_EQ(LitUnderSlot(1), "0 of 2");
    EXPECT_EQ(LitUnderSlot(2), "");

    Open("btnStarUp");
    EXPECT_EQ(LitInWindow("UIBuildingStarUp.topStars"), "1 of 2");
    EXPECT_EQ(LitInWindow("UIBuildingStarUp.stars"), "1 of 2");
    StartResearchWithoutVideo();
    game.clock.Advance(2000);
    game.Wait(1);
    EXPECT_EQ(LitInWindow("UIBuildingStarUp.topStars"), "2 of 2");
    EXPECT_EQ(LitInWindow("UIBuildingStarUp.stars"), "2 of 2");
    EXPECT_EQ(LitUnderSlot(0), "2 of 2");
    EXPECT_EQ(LitUnderSlot(1), "0 of 2");

    Press("UIBuildingStarUp.btnLevelUp");
    EXPECT_EQ(LitInWindow("UIBuildingLevelUp.stars"), "2 of 2");
    Press("UIBuildingLevelUp.btnReplace");
    EXPECT_EQ(LitInWindow("UIBuildingSelect.stars"), "2 of 2");
}

TEST_F(Stars, ASkippedVideoDoesNotShortenTheNextStar) {
    StartWithCarousel(3 * kPrice);
    Open("btnStarUp");
    StartResearchWithoutVideo();
    game.video.result = VideoResult::Skipped;
    Press("UIBuildingStarUp.btnAd");
    // Ends the first star, so the second can be started; the 3 million pay for both.
    game.clock.Advance(2000);

    StartResearchWithoutVideo();
    const int64_t end = Carousel().starUpTime;
    game.video.result = VideoResult::Finished;
    Press("UIBuildingStarUp.btnAd");
    // One finished video makes one cut of 600 s: the skipped one adds nothing to it.
    EXPECT_EQ(Carousel().starUpTime, end - 600);
}

}  // namespace
