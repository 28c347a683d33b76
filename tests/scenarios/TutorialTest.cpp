/*
 * Plays the tutorial from start to end under varied conditions and checks that it neither gets
 * stuck nor keeps the player from playing afterwards. PlayToEnd drives it: a turn looks up the
 * current step, then runs a hook, taps, answers a window or lets time pass. Tests put their
 * special conditions into the two hooks, such as a restart, an alert or a lack of coins, and
 * afterwards compare the set of behaviours seen or the state of the park. A hook may change the
 * step or restart the game, but must leave a step to follow or a finished tutorial.
 */
#include <map>
#include <set>

#include "business/circus/CircusEvents.h"
#include "business/circus/FeverData.h"
#include "dev/TutorialFollower.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/achievement/AchievementData.h"
#include "progression/achievement/AchievementEvents.h"
#include "progression/achievement/AchievementManager.h"
#include "progression/guide/GuideBlockFilter.h"
#include "progression/guide/UIGuideMask.h"
#include "progression/guide/UIGuideTalk.h"
#include "shell/GlobalData.h"
#include "shell/config/GuideConfig.h"
#include "shell/hud/UIHUD.h"
#include "shell/hud/UIHUDAchievement.h"
#include "shell/hud/UIHUDFever.h"
#include "shell/input/CursorUtils.h"
#include "shell/input/DragScreenInput.h"
#include "shell/player/PlayerData.h"
#include "shell/ui/CommonUI.h"
#include "shell/ui/LayerManager.h"
#include "support/ParkTest.h"
#include "world/building/BuildingEvents.h"
#include "world/building/upgrade/UIBuildingLevelUp.h"
#include "world/scene/SceneData.h"

namespace {

using testing::Contains;
using testing::Not;

/// The game's own tutorial, on the fixture tables.
class Tutorial : public ParkTest {
protected:
    using Hook = std::function<void(const std::string& behaviour)>;

    Tutorial() { game.options.fps = 15; }

    /// Follows the tutorial to its end. Each hook runs once for a row: when it is reached, and when it first shows.
    void PlayToEnd(const Hook& onReached = {}, const Hook& onShown = {}) {
        constexpr int kMaxTurns = 500;
        std::set<int> reachedRows;
        std::set<int> shownRows;
        // A turn does one thing and then reads the step again, since a hook or a tap may have
        // moved the tutorial on. A stalled step uses up the 500 turns and fails with its name.
        for (int turn = 0; !tutorial.IsFinished(); ++turn) {
            // A copy, so the row and behaviour stay valid while a hook or tap changes the
            // tutorial. The dereference needs a current step, so a hook that restarts the game has
            // to wait until there is one.
            const GuideConfigData step = *tutorial.GetStep();
            ASSERT_LT(turn, kMaxTurns) << "stuck at " << step.behaviour;
            // insert reports true only for a row not met before. The reached hook thus runs
            // whether or not the row ever shows, and a row passed without showing stays out of
            // shown.
            if (reachedRows.insert(step.index).second) {
                if (onReached) onReached(step.behaviour);
            } else if (tutorial.IsShowing() && shownRows.insert(step.index).second) {
                shown.insert(step.behaviour);
                if (onShown) onShown(step.behaviour);
            } else if (!tutorial.TapOnce() && !AnswerWindow()) {
                LetTimePass(step.behaviour);
            }
            // A hook that gave up leaves a tutorial that would only report the same fault again.
            if (HasFatalFailure()) return;
        }
        ExpectFreeToPlay();
    }

    /// False when no window is open.
    bool AnswerWindow() {
        // The first visible button on the list is pressed and the rest are left for later calls,
        // so two open windows take two calls. Confirm is answered with yes, which lets the
        // purchase of a slot go through.
        for (const char* button : {"Confirm.btnEnter", "UIParkLevelUp.btnClose", "UIBuildingUnlock.btnClose",
                                   "UIBuildingBook.btnClose", "UIBuildingSelect.btnClose", "UIBuildingLevelUp.btnClose",
                                   "UIPayDay.btnClose", "UICircusIdle.btnClose"}) {
            if (!game.IsVisible(button)) continue;
            Press(button);
            return true;
        }
        return false;
    }

    /// Brings at once what the step would have to wait minutes for.
    void LetTimePass(const std::string& behaviour) {
        SceneAbstractData& park = SceneData::Current();
        // Each idle turn is worth 50 coins and one second. The repute goes up only for the one
        // step that waits for it, so the others meet the park as it is.
        park.AddCash(50);
        if (behaviour == "Waiting_For_Unlock_Match") park.SetHistoryRepute(1000);
        game.Wait(1);
    }

    void ExpectFreeToPlay() {
        game.Wait(0.3);
        while (AnswerWindow()) continue;
        // A finished tutorial must have given back what it took: its overlay is gone, dragging is
        // enabled, a slot is not blocked and a HUD button opens its window.
        EXPECT_FALSE(tutorial.IsShowing());
        EXPECT_TRUE(DragScreenInput::Instance().dragEnable);
        EXPECT_FALSE(GuideBlockFilter::Instance().CheckGuideBlockSlotClick(5));
        Press("UIHUD.btnSettings");
        EXPECT_TRUE(game.IsVisible("UISetting"));
    }

    TutorialFollower tutorial{game};
    /// The behaviours of the steps that were on the screen.
    std::set<std::string> shown;
};

TEST_F(Tutorial, LeadsANewPlayerThroughEveryKindOfStepAndThenStaysAway) {
    StartInPark({.tutorial = true});
    PlayToEnd();

    // shown is a set of behaviours and not of rows, so a behaviour that returns in a later row, as
    // Click_Book_Entry does, counts once among the 15.
    EXPECT_EQ(shown.size(), 15u);
    SceneAbstractData& park = SceneData::Current();
    EXPECT_EQ(park.GetSlot(0)->buildingId, kCarousel);
    EXPECT_EQ(park.GetBuildingData(kCarousel)->level, 3);
    EXPECT_FALSE(park.GetSlot(1)->isLock);
    EXPECT_TRUE(park.GetBuildingData(kJugglers)->isUnlock);

    RestartInPark();
    game.Wait(3);
    ExpectFreeToPlay();
}

TEST_F(Tutorial, GoesOnAfterARestartAtEveryStep) {
    game.options.screenSize = {540, 1260};
    StartInPark({.tutorial = true});
    // Long enough for the idle income's window to come first.
    PlayToEnd({}, [this](const std::string&) {
        // After 600 seconds away, windows may come before the tutorial. They are answered one at a
        // time until a step is back; with no step and no window the assertion fails instead of
        // looping for ever.
        RestartInPark(600);
        game.Wait(0.3);
        while (!tutorial.GetStep()) ASSERT_TRUE(AnswerWindow());
    });
    EXPECT_EQ(shown.size(), 15u);
    EXPECT_EQ(PlayerData::Instance().feverTimes(), 1) << "a restart after the fever asked for another";
}

TEST_F(Tutorial, AsksForItsFeverInVisitsTooShortToFillTheGauge) {
    // A visit fills about a quarter of the gauge: its first visitors take some twenty seconds to reach an attraction.
    constexpr double kVisitSeconds = 45;
    constexpr int kMostVisits = 20;
    int visits = 0;
    StartInPark({.tutorial = true});
    PlayToEnd([&](const std::string& behaviour) {
        if (behaviour != "Click_Fever") return;
        // Starting with a full visit makes the first pass restart at once, so visits is 1 while
        // the first measured visit is played. A pass adds 1 to played, also when it closes a
        // window instead of waiting, so a visit lasts 45 passes.
        for (double played = kVisitSeconds; !tutorial.IsShowing(); played += 1) {
            if (played >= kVisitSeconds) {
                ASSERT_LT(++visits, kMostVisits) << "the gauge never fills";
                RestartInPark();
                played = 0;
            }
            if (!AnswerWindow()) game.Wait(1);
        }
        EXPECT_GT(visits, 1) << "one visit filled the gauge";
    });
    EXPECT_EQ(shown.size(), 15u);
}

TEST_F(Tutorial, StandsBackForAnAlertAtEveryStep) {
    game.options.screenSize = {768, 1024};
    StartInPark({.tutorial = true});
    PlayToEnd({}, [this](const std::string& behaviour) {
        CommonUI::ShowAlert("", behaviour);
        game.Until("AlertBox");
        EXPECT_FALSE(tutorial.IsShowing()) << behaviour;
        TakeAlert();
        EXPECT_FALSE(game.IsVisible("AlertBox")) << behaviour;
    });
    EXPECT_EQ(shown.size(), 15u);
}

TEST_F(Tutorial, StaysOnScreenWhileThePlayerTapsAsItAsks) {
    StartInPark({.tutorial = true});
    // Only these steps are tapped by hand here, as they take repeated taps before they move on.
    // For the others the hook returns at once and leaves them to PlayToEnd.
    const std::map<std::string, std::string> places{{"Click_Hall", "hall"}, {"Waiting_For_Tip", "slot:0"}};
    std::map<std::string, int> tapsSeen;
    PlayToEnd({}, [&](const std::string& behaviour) {
        const auto place = places.find(behaviour);
        if (place == places.end()) return;
        const int row = tutorial.GetStep()->index;
        // Three taps a second, each one answered with the tap effect, for half a minute at most.
        constexpr int kMostTaps = 90;
        // 90 taps at three a second make 30 seconds. The step is checked again after the wait,
        // because the tap that completes it may rightly hide the tutorial and must not be counted.
        for (int tap = 0; tap < kMostTaps && tutorial.GetStep()->index == row; ++tap) {
            game.Tap(place->second);
            game.Wait(1.0 / 3);
            if (tutorial.GetStep()->index != row) break;
            ++tapsSeen[behaviour];
            EXPECT_TRUE(tutorial.IsShowing()) << behaviour << " after tap " << tapsSeen[behaviour];
        }
        ASSERT_NE(tutorial.GetStep()->index, row) << behaviour << " still waits after " << kMostTaps << " taps";
    });
    // The hall counts a tap about once a second, and a show's tips one in two of these.
    EXPECT_GE(tapsSeen["Click_Hall"], 3);
    EXPECT_GE(tapsSeen["Waiting_For_Tip"], 2);
}

TEST_F(Tutorial, KeepsTheTapsOnItsTalksFromThePark) {
    StartInPark({.tutorial = true});
    Object listener;
    int parkTaps = 0;
    DragScreenInput::Instance().onClick.Add(&listener, [&](Vec2) { ++parkTaps; });
    int talkTaps = 0;
    PlayToEnd({}, [&](const std::string& behaviour) {
        if (!behaviour.ends_with("Dialog")) return;
        // The first tap shows the whole text and the second closes the talk.
        constexpr int kTapsToClose = 2;
        const int row = tutorial.GetStep()->index;
        // talkTaps grows with tap, by two at most for a row, so the 10 wanted at the end need five
        // talks or more.
        for (int tap = 0; tap < kTapsToClose && tutorial.GetStep()->index == row; ++tap, ++talkTaps) {
            // As after a tap that earned a tip, which is no window to stand back for.
            CursorUtils::PlayClickVfx();
            game.Wait(0.3);
            // Other steps may send taps to the park, so the count is compared with the one just
            // before this tap and not with 0.
            const int parkTapsBefore = parkTaps;
            game.TapAt(Vec2(game.options.screenSize) / 2.0f);
            game.Wait(0.3);
            ASSERT_EQ(parkTaps, parkTapsBefore) << behaviour << " in row " << row;
        }
        ASSERT_NE(tutorial.GetStep()->index, row) << behaviour << " still talks after " << kTapsToClose << " taps";
    });
    EXPECT_GE(talkTaps, 10);
}

/// Where the letters of a label that is aligned to the left lie on the screen.
Rect GetWords(const Text& label) {
    const Node& node = label.GetNode();
    const Rect screen = node.GetWorldRect();
    // The text layout is measured in the node's own units and the result in screen units. A node
    // 200 wide that covers 100 on the screen gives a scale of 0.5, so a text of 80 reaches 40 from
    // the left edge. The height stays that of the whole label.
    const float scale = screen.Size().x / node.GetRect().Size().x;
    return {screen.min, {screen.min.x + label.GetTextLayout().GetSize().x * scale, screen.max.y}};
}

class TutorialInEitherLanguage : public Tutorial, public testing::WithParamInterface<const char*> {};

TEST_P(TutorialInEitherLanguage, LeavesTheWordsItTalksAboutInSight) {
    game.Launch();
    // The language is saved before the park starts, so the tutorial's texts are laid out in it
    // from the first step.
    Settings::Instance().SetString(GlobalData::PLAYERPREFS_LANGUAGE, GetParam());
    Settings::Instance().Save();
    StartInPark({.tutorial = true});
    int looks = 0;
    PlayToEnd({}, [&](const std::string& behaviour) {
        UIHUD& hud = *UIHUD::Find();
        const UIHUDAchievement& strip = *hud.objAchievement->GetComponent<UIHUDAchievement>();
        const Rect goal =
            GetWords(strip.textAchievement->GetNode().IsActiveInHierarchy() ? *strip.textAchievement
                                                                            : *strip.textAchievementNoGet);
        Node& popUps = LayerManager::uiContainer().GetPopUpLayer();
        if (behaviour.ends_with("Dialog")) {
            // These talk about the goal and the buttons below it.
            const UIGuideTalk& talk = *popUps.GetComponentInChildren<UIGuideTalk>();
            for (const Rect& words : {goal, hud.btnBook->GetNode().GetWorldRect(), hud.btnDev->GetNode().GetWorldRect(),
                                      hud.uiFever->GetNode().GetWorldRect(), hud.btnPublic->GetNode().GetWorldRect(),
                                      hud.btnAchievement->GetNode().GetWorldRect()}) {
                EXPECT_FALSE(talk.Hides(words)) << behaviour;
            }
            ++looks;
        }
        if (behaviour == "Click_Hall" || behaviour == "Click_First_Building" || behaviour == "Waiting_For_Tip" ||
            behaviour == "Click_Second_Slot") {
            // Once the camera has brought the place to the middle, the talk covers none of it.
            game.Wait(1.6);
            const UIGuideTalk& talk = *popUps.GetComponentInChildren<UIGuideTalk>();
            const Rect place = popUps.GetComponentInChildren<UIGuideMask>()->GetTarget()->GetWorldRect();
            EXPECT_FALSE(talk.Hides(place)) << behaviour;
            ++looks;
        }
        // Looked up after the wait above, when the camera has come to rest. A step without a mask
        // yields an empty rectangle instead of a null dereference.
        const Ref<UIGuideMask> mask = popUps.GetComponentInChildren<UIGuideMask>();
        const Rect arrow = mask ? mask->objArrow->GetWorldRect() : Rect{};
        if (behaviour == "Click_Book_Entry") {
            EXPECT_FALSE(arrow.Overlaps(goal));
            ++looks;
        }
        if (behaviour == "Click_LevelUp") {
            const UIBuildingLevelUp& window = *popUps.GetComponentInChildren<UIBuildingLevelUp>();
            EXPECT_FALSE(arrow.Overlaps(GetWords(*window.textNextPrice)));
            EXPECT_FALSE(arrow.Overlaps(GetWords(*window.textNextRepute)));
            ++looks;
        }
    });
    // Without this count the test would pass even if no step matched the names above.
    EXPECT_GE(looks, 16);
}

INSTANTIATE_TEST_SUITE_P(, TutorialInEitherLanguage, testing::Values(LanguageEnum::English, LanguageEnum::Chinese));

TEST_F(Tutorial, KeepsItsTargetInSightOfAPlayerWhoDrags) {
    StartInPark({.tutorial = true});
    PlayToEnd({}, [this](const std::string&) { game.Drag({700, 900}, {20, 900}); });
    EXPECT_EQ(SceneData::Current().GetSlot(0)->buildingId, kCarousel);
}

TEST_F(Tutorial, LetsThePlayerCancelAndRunAhead) {
    StartInPark({.tutorial = true});
    // Runs when the row is reached and before it shows, so the fever is already on and the step is
    // passed over unseen.
    const auto startFever = [](const std::string& behaviour) {
        if (behaviour != "Click_Fever") return;
        Dispatch(MEvent_CircusFeverStart{.sceneName = "city_a"});
    };
    const auto cancel = [this](const std::string& behaviour) {
        if (behaviour != "Click_Second_Slot") return;
        tutorial.TapOnce();
        Press("Confirm.btnCancel");
        EXPECT_FALSE(tutorial.IsShowing());
        Press("UIHUD.btnBook");
        Press("UIBuildingBookCell[1].btnUnlock");
        Press("UIBuildingUnlock.btnClose");
        // Another slot will do, later and unprompted.
        game.Tap("slot:2");
        Press("Confirm.btnEnter");
        EXPECT_EQ(tutorial.GetStep()->behaviour, "Click_Fever");
    };
    PlayToEnd(startFever, cancel);
    EXPECT_TRUE(SceneData::Current().GetSlot(1)->isLock);
    // The player who started a fever unasked has nothing more to learn about it.
    EXPECT_THAT(shown, Not(Contains("Click_Fever")));
}

TEST_F(Tutorial, GoesOnWhenThePlayerClaimsAndRebuildsBetweenSteps) {
    StartInPark({.tutorial = true});
    const auto replaceCarousel = [this](const std::string& behaviour) {
        if (behaviour != "Waiting_For_Tip") return;
        SceneData::Current().AddCash(1e6);
        Press("UIHUD.btnBook");
        Press("UIBuildingBookCell[1].btnUnlock");
        Press("UIBuildingUnlock.btnClose");
        Press("slot:0");
        Press("UIBuildingClick.btnPlace");
        Press("UIBuildingSelectCell[1].btnBuilding");
    };
    const auto claim = [](const std::string& behaviour) {
        if (behaviour != "Click_LevelUp") return;
        // Dispatching the claim has to use up the goal, since the loop ends only when no goal with
        // a reward is left.
        while (const auto goal = AchievementManager::Instance().GetTopAchievementHasReward()) {
            Dispatch(MEvent_AchievementGet{.showData = &*goal});
        }
    };
    PlayToEnd(replaceCarousel, claim);
    EXPECT_EQ(SceneData::Current().GetSlot(0)->buildingId, kJugglers);
    EXPECT_THAT(shown, Not(Contains("Click_Achievement")));
    EXPECT_THAT(shown, Not(Contains("Waiting_For_Tip")));
}

TEST_F(Tutorial, SkipsWhatAPlayerWhoRanAheadHasDone) {
    const auto claimAndPay = [] {
        AchievementData::Instance().achievementMap[1] = 1;
        AchievementData::Instance().achievementMap[2] = 1;
        SceneData::Current().matchStatus = 1;
    };
    // The player starts with both attractions built, goals 1 and 2 marked and matchStatus set, so
    // only the six steps below remain to be shown.
    StartInPark({.attractions = {{0, kJugglers}, {1, kCarousel}}, .level = 2, .tutorial = true, .adjust = claimAndPay});
    PlayToEnd();
    EXPECT_THAT(shown, testing::UnorderedElementsAre("Open_Dialog", "Click_Hall", "Click_First_Building",
                                                     "Click_LevelUp_Option", "Click_LevelUp", "Click_Fever"));
}

TEST_F(Tutorial, DoesNotPointAtAnEmptyFirstSlot) {
    StartInPark({.attractions = {{1, kCarousel, 2}}, .level = 2, .tutorial = true});
    PlayToEnd([this](const std::string& behaviour) {
        if (behaviour != "Click_LevelUp") return;
        // The step waits unseen for any level-up window.
        EXPECT_FALSE(tutorial.IsShowing());
        // Takes the place of the player opening the window for slot 1, which lets the unseen step
        // go on although slot 0 is empty.
        Dispatch(MEvent_BuildingUILevelUpOpen{.slotIndex = 1});
    });
    EXPECT_THAT(shown, Not(Contains("Click_First_Building")));
}

TEST_F(Tutorial, NeverInsistsOnWhatThePlayerCannotPay) {
    StartInPark({.tutorial = true});
    int bookVisits = 0;
    PlayToEnd({}, [&](const std::string& behaviour) {
        // Enough for two levels of the three, and later nothing for the jugglers.
        if (behaviour == "Click_LevelUp") SceneData::Current().SetCash(30);
        // The second condition is evaluated only for book steps, so the count is of visits to the
        // book: the first leaves the coins alone and the second takes them all.
        if (behaviour == "Click_Book_Entry" && ++bookVisits == 2) SceneData::Current().SetCash(0);
    });
    EXPECT_EQ(SceneData::Current().GetBuildingData(kCarousel)->level, 2);
    EXPECT_FALSE(SceneData::Current().GetBuildingData(kJugglers)->isUnlock);
}

}  // namespace
