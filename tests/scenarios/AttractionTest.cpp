/*
 * Plays the trade in attractions through the windows of the park: a type is bought in the
 * catalogue, a plot is unlocked, and the type is then placed on it from the selection. Each step
 * depends on the one before, so the tests either walk the whole way or start the park with
 * attractions already in place. Results are read from the park's data as well as from the screen,
 * and some tests restart to see what was saved. The later tests cover the show's progress bar and
 * where the tap menu is laid out.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "shell/config/BuildingConfig.h"
#include "shell/hud/UIHUD.h"
#include "support/ParkTest.h"
#include "world/building/BuildingCenter.h"
#include "world/building/BuildingEvents.h"
#include "world/building/BuildingManager.h"
#include "world/building/book/UIBuildingBookCell.h"
#include "world/scene/SceneCenterProcessor.h"
#include "world/scene/SceneData.h"
#include "world/scene/SceneEvents.h"

namespace {

/// Buying types and slots, and putting the one on the other.
class Attractions : public ParkTest {
protected:
    // Looked up on each call, so no test holds on to a park across a restart.
    static SceneAbstractData& Park() { return SceneData::Current(); }
    // Only for a type that has a record in the park's data, since the result is used without a
    // null check.
    static bool IsBought(int type) { return Park().GetBuildingData(type)->isUnlock; }

    void UnlockInBook(int row) { Press(fmt::format("UIBuildingBookCell[{}].btnUnlock", row)); }
};

TEST_F(Attractions, AreBoughtPlacedAndKept) {
    StartInPark();
    Press("UIBuildingNoPlace.btnPlace");
    EXPECT_EQ(TakeAlert(), "You have not unlocked a small attraction yet");

    Press("UIHUD.btnBook");
    UnlockInBook(0);
    EXPECT_FALSE(game.IsVisible("UIBuildingBook"));
    EXPECT_EQ(game.GetText("UIBuildingUnlock.textDesc"), "New attraction!\nCarousel");
    Press("UIBuildingUnlock.btnClose");

    Press("slot:1");
    EXPECT_EQ(game.GetText("Confirm.textContent"), "Unlock this small plot for 100 coins?");
    Press("Confirm.btnEnter");
    // 1000 at the start, less 100 for the carousel and 100 for the plot.
    EXPECT_EQ(Park().cash(), 800);
    Press("slot:1");
    EXPECT_FALSE(game.IsVisible("UIBuildingSelect.btnLevelUp"));
    Press("UIBuildingSelectCell[0].btnBuilding");
    EXPECT_TRUE(BuildingManager::Instance().GetBuilding(1));
    EXPECT_FALSE(game.IsVisible("UIBuildingNoPlace[1]"));

    // The last cell of the selection leads to the types that are still for sale.
    Press("slot:0");
    Press("UIBuildingSelectCell[1].btnBuilding");
    EXPECT_TRUE(game.IsVisible("UIBuildingBook"));

    RestartInPark();
    EXPECT_TRUE(IsBought(kCarousel));
    EXPECT_FALSE(Park().GetSlot(1)->isLock);
    EXPECT_EQ(Park().GetSlot(1)->buildingId, kCarousel);
    // The second visit to the selection ended in the catalogue without a choice, so slot 0 must
    // still be empty.
    EXPECT_FALSE(Park().GetSlot(0)->HasBuilding());
}

TEST_F(Attractions, AreSoldOnlyInOrderAndForEnoughMoney) {
    StartInPark({.cash = 300});
    Press("UIHUD.btnBook");
    // Types are sold in a fixed order, so the third row is refused while the second is unsold,
    // whatever the cash.
    UnlockInBook(2);
    EXPECT_EQ(TakeAlert(), "Unlock the Jugglers first");
    EXPECT_FALSE(IsBought(kFerrisWheel));
    UnlockInBook(0);
    Press("UIBuildingUnlock.btnClose");
    // 300 less 100 for the carousel less this coin leaves 199. The last line of the test expects
    // the same figure, so neither of the refusals below may take anything.
    Park().AddCash(-1);

    Press("UIHUD.btnBook");
    UnlockInBook(1);
    // Too little money in the catalogue is refused without an alert, unlike the plot further down,
    // which says so.
    EXPECT_FALSE(game.IsVisible("AlertBox"));
    EXPECT_FALSE(IsBought(kJugglers));
    Press("UIBuildingBook.btnClose");

    Press("slot:6");
    EXPECT_EQ(game.GetText("Confirm.textContent"), "Unlock this big plot for 1K coins?");
    Press("Confirm.btnEnter");
    EXPECT_EQ(TakeAlert(), "Not enough coins");
    EXPECT_TRUE(Park().GetSlot(6)->isLock);
    EXPECT_EQ(Park().cash(), 199);
}

TEST_F(Attractions, TheCatalogueOpensAtTheLastTypeBought) {
    // Eight carousels, more than the catalogue shows at once, of which the first four are bought.
    constexpr int kTypes = 8;
    constexpr int kBought = 4;
    std::string rows;
    std::string levels;
    std::string stars;
    for (int i = 0; i < kTypes; ++i) {
        const char* separator = i == 0 ? "" : ",";
        // The unlockSort values run from 1 to 8, which gives the eight types their order of sale.
        rows += fmt::format(R"({}{{"index": {}, "buildingName": "旋转木马", "size": "small", "map": "city_a",
            "basePrice": 10, "baseRepute": 2, "basePeople": 4, "basePlayTime": 5, "baseHappyTime": 1,
            "unlockCost": 100, "unlockSort": {}, "resName": "carousel", "describe": "木马们跑了一辈子，至今没分出胜负。",
            "clickSfx": "carousel"}})",
                            separator, kCarousel + i, i + 1);
        // Each type needs its own row in the level and star tables too, as the building table does
        // not stand alone.
        levels +=
            fmt::format(R"({}{{"buildingId": {}, "level": 0, "quality": 1, "cost": 10}})", separator, kCarousel + i);
        stars += fmt::format(R"({}{{"buildingId": {}, "star": 0}})", separator, kCarousel + i);
    }
    UseTable("building", "[" + rows + "]");
    UseTable("building_level", "[" + levels + "]");
    UseTable("building_star", "[" + stars + "]");
    StartInPark({.adjust = [] {
        // The constant needs no capture, because only its value is read.
        for (int i = 0; i < kBought; ++i) Park().GetBuildingData(kCarousel + i)->isUnlock = true;
    }});
    Press("UIHUD.btnBook");
    // It scrolls a moment after it has opened.
    game.Wait(1);
    const Ref<UIBuildingBookCell> top = game.Find("UIBuildingBookCell[0]").GetComponent<UIBuildingBookCell>();
    // Index 0 is the top cell after scrolling, not the first type: with four bought it holds the
    // first id plus 3.
    EXPECT_EQ(top->GetCfg()->index, kCarousel + kBought - 1);
}

TEST_F(Attractions, TheCatalogueSpacesTheFiguresOfABoughtTypeAsThoseStillHidden) {
    // Placing a carousel also makes its type a bought one, so row 0 shows figures while row 1 is
    // still hidden.
    StartInPark({.attractions = {{.slot = 1, .id = kCarousel}}});
    Press("UIHUD.btnBook");
    const struct {
        const char* label;
        const char* bought;
        const char* hidden;
    } kRows[] = {
        {"textMoney", "Base ticket: 10", "Base ticket: ???"},
        {"textRepute", "Base fame: 2", "Base fame: ???"},
        {"textPeople", "Seats: 4", "Seats: ???"},
        {"textPlayTime", "Show: 5s", "Show: ???s"},
        {"textFeverTime", "Fever: 1s", "Fever: ???s"},
    };
    // The two texts of a row differ only in the figure. A space lost or a unit dropped in one of
    // them shows up here.
    for (const auto& row : kRows) {
        EXPECT_EQ(game.GetText(fmt::format("UIBuildingBookCell[0].{}", row.label)), row.bought);
        EXPECT_EQ(game.GetText(fmt::format("UIBuildingBookCell[1].{}", row.label)), row.hidden);
    }
}

TEST_F(Attractions, CanBeReplacedInMidShow) {
    StartInPark(
        {.attractions = {{0, kCarousel}}, .adjust = [] { Park().GetBuildingData(kJugglers)->isUnlock = true; }});
    Press("slot:0");
    Press("UIBuildingClick.btnPlace");
    EXPECT_TRUE(game.IsVisible("UIBuildingSelectCell[0].imageSelected1"));
    // Two bought types fill cells 0 and 1, and here no further cell follows them.
    EXPECT_FALSE(game.IsVisible("UIBuildingSelectCell[2]"));
    game.Until("UIBuildingProgress", 120);
    Press("UIBuildingSelectCell[1].btnBuilding");
    EXPECT_EQ(Park().GetSlot(0)->buildingId, kJugglers);
    EXPECT_FALSE(game.IsVisible("UIBuildingProgress"));

    // The queue goes on to the new show, which pays.
    game.Until("UIBuildingProgress", 120);
    // Read once the new bar is up, so that the gain is measured within the jugglers' show.
    const double cash = Park().cash();
    game.UntilGone("UIBuildingProgress");
    EXPECT_GT(Park().cash(), cash);

    RestartInPark();
    EXPECT_EQ(Park().GetSlot(0)->buildingId, kJugglers);
}

TEST_F(Attractions, ABarThatArrivesAfterItsShowIsPutAway) {
    StartInPark({.attractions = {{0, kCarousel}}});
    // No show has run yet, so this one has to load its bar.
    Dispatch(MEvent_CircusStart{.slotData = Park().GetSlot(0)});
    // Ends the show right after its start, with no wait between, so the bar is still loading when
    // it is no longer wanted.
    Dispatch(MEvent_CircusEnd{.slotData = Park().GetSlot(0)});
    game.Wait(0.5);
    EXPECT_FALSE(game.IsVisible("UIBuildingProgress"));
    // Putting the late bar away must not cost the next real show its own.
    game.Until("UIBuildingProgress", 120);
}

TEST_F(Attractions, ShowTheirOptionsUntilTheNextTapElsewhere) {
    StartInPark({.attractions = {{0, kCarousel}}});
    Press("slot:0");
    EXPECT_TRUE(game.IsVisible("UIBuildingClick.transLevelUp"));
    EXPECT_FALSE(game.IsVisible("UIBuildingWelcome"));
    // The first tap opened the options without a welcome. A second one on the same attraction
    // brings the welcome, which goes by itself within 2 seconds.
    game.Tap("slot:0");
    game.Until("UIBuildingWelcome", 1);
    game.UntilGone("UIBuildingWelcome", 2);

    Park().AddCash(-Park().cash());
    // With no cash left the level-up option goes away by itself while the menu stays open, though
    // not at once, hence the time limit.
    game.UntilGone("UIBuildingClick.transLevelUp", 2.1);
    Press("UIBuildingClick.btnStarUp");
    EXPECT_FALSE(game.IsVisible("UIBuildingStarUp")) << "stars need a higher park level";
    Dispatch(MEvent_SceneClickEmpty{});
    game.UntilGone("UIBuildingClick", 1);
}

TEST_F(Attractions, ShowTheirOptionsClearOfTheShowsProgressBar) {
    StartInPark({.attractions = {{0, kCarousel}}});
    game.Until("UIBuildingProgress", 120);
    Press("slot:0");
    const Rect bar = game.Find("UIBuildingProgress").GetWorldRect();
    const Rect tail = game.Find("UIBuildingClick").Find("bubble/tail")->GetWorldRect();
    // Y grows upwards. With the top of the bar at 500, the lower end of the tail must lie between
    // 500 and 540.
    EXPECT_GT(tail.min.y, bar.max.y);
    EXPECT_LT(tail.min.y, bar.max.y + 40) << "the tail points at the attraction";
}

TEST_F(Attractions, ShowTheirOptionsBelowThemWhenTheHUDLeavesNoRoomAbove) {
    // The slot at the top of the first view.
    constexpr int kTopSlot = 6;
    StartInPark({.attractions = {{kTopSlot, kCarousel}}});
    Press(fmt::format("slot:{}", kTopSlot));
    Node& options = game.Find("UIBuildingClick");
    const Rect bubble = options.Find("bubble")->GetWorldRect();
    const Node& tail = *options.Find("bubble/tail");
    // The anchor is a point in the park, so the camera has to turn it into a screen position
    // before it can be compared with the windows.
    const float spot =
        Camera::Main()
            ->WorldToScreenPoint(SceneCenterProcessor::buildingCenter()->GetAnchor(kTopSlot)->GetPosition())
            .y;
    EXPECT_LT(bubble.max.y, spot);
    EXPECT_LT(bubble.max.y, game.Find("UIHUDSatisfaction.btnSatisfaction").GetWorldRect().min.y) << "clear of the HUD";
    // The tail has to stick out of the bubble's upper edge by more than 20, which it does only
    // when turned upwards.
    EXPECT_GT(tail.GetWorldRect().max.y, bubble.max.y + 20) << "the tail points up at the spot";
}

}  // namespace
