/*
 * Drives the tutorial in a running park and checks how it moves on and resumes, how taps deal with
 * a line of talk, and where the mask lets taps through. Each test hands over its own guide rows,
 * which replace the table before the park starts. From there the follower, or a plain tap, takes
 * the tutorial forward, and the windows and the current step show where it stands.
 */
#include "business/circus/CircusEvents.h"
#include "dev/TutorialFollower.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "progression/guide/GuideEvents.h"
#include "progression/guide/UIGuideMask.h"
#include "progression/guide/steps/GuideUtils.h"
#include "shell/config/GuideConfig.h"
#include "shell/hud/UIHUD.h"
#include "shell/player/PlayerData.h"
#include "support/ParkTest.h"

namespace {

class Guide : public ParkTest {
protected:
    void StartWith(std::string_view rows) {
        UseTable("guide", rows);
        StartInPark({.tutorial = true});
    }

    TutorialFollower tutorial{game};
};

TEST_F(Guide, SavesTheGroupButNotTheRow) {
    StartWith(R"([
        {"index": 1, "group": 1001, "nextGroup": 7, "headsite": "left", "behaviour": "Open_Dialog", "dialog": "a"},
        {"index": 2, "group": 7, "headsite": "right", "behaviour": "Open_Dialog", "dialog": "b"},
        {"index": 3, "group": 7, "headsite": "left", "behaviour": "Open_Dialog", "dialog": "c"}])");
    tutorial.TapOnce();
    EXPECT_EQ(game.GetText("UIGuideTalk.textDialogRight"), "b");
    EXPECT_FALSE(game.IsVisible("UIGuideTalk.objLeft"));
    tutorial.TapOnce();

    // Neither a second start nor a jump with nowhere to go disturbs the step.
    Dispatch(MEvent_CircusIdleCheckOver{});
    Dispatch(MEvent_GuideStepNextGroup{});
    EXPECT_EQ(game.GetText("UIGuideTalk.textDialogLeft"), "c");

    // The save knows group 7 but not row 3, so the tutorial resumes at row 2, the first of that
    // group.
    RestartInPark();
    EXPECT_EQ(tutorial.GetStep()->index, 2);
    tutorial.Follow();
    EXPECT_EQ(tutorial.GetStep()->index, 3);
    EXPECT_EQ(PlayerData::Instance().guide, 7);
}

TEST_F(Guide, TheFirstTapCompletesALineAndAnUnknownStepStopsTheTutorial) {
    StartWith(fmt::format(R"([
        {{"index": 1, "group": 1001, "headsite": "left", "behaviour": "Open_Dialog", "dialog": "{}"}},
        {{"index": 2, "group": 1001, "headsite": "left", "behaviour": "open_dialog", "dialog": "b"}}])",
                          std::string(200, 'a')));
    game.Tap("UIGuideTalk");
    EXPECT_TRUE(tutorial.IsShowing());
    // The tap before only filled in the 200 letters. This one moves on to row 2, whose behaviour
    // differs from Open_Dialog in case alone and so counts as unknown.
    game.Tap("UIGuideTalk");
    EXPECT_FALSE(tutorial.IsShowing());
}

TEST_F(Guide, TheMaskLetsTapsThroughOnlyOnItsTarget) {
    StartWith(R"([{"index": 1, "group": 1001, "behaviour": "Click_Book_Entry", "arguments": "100001"}])");
    const Ref<UIGuideMask> view = GuideUtils::FindWindow<UIGuideMask>();
    const Node* overlay = &view->mask->GetNode();
    const Rect button = UIHUD::Find()->btnBook->GetNode().GetWorldRect();
    // Five units right of the button at mid height: inside the hole of the mask but outside the
    // target, so the overlay still takes the tap.
    const Vec2 margin{button.max.x + 5, button.Center().y};

    EXPECT_NE(EventSystem::HitTest(button.Center()), overlay);
    EXPECT_TRUE(view->mask->GetHole()->Contains(overlay->InverseTransformPoint(Vec3(margin, 0))));
    EXPECT_EQ(EventSystem::HitTest(margin), overlay);
    // Without a target nothing is let through, not even at the button.
    view->SetTarget(nullptr);
    EXPECT_EQ(EventSystem::HitTest(button.Center()), overlay);
}

}  // namespace
