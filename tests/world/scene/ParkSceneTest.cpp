/*
 * Checks the park scene as the player meets it: the order of events while it loads, what a tap
 * hits, overlays that follow the camera, and interface parts that are hidden or reused. Record
 * listens to all module events and adds the chosen names to sent, which the tests compare with
 * what they expect.
 */
#include "engine/anim/Animation.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "shell/ui/LayerManager.h"
#include "shell/ui/UIContainer.h"
#include "support/ParkTest.h"
#include "world/building/BuildingCenter.h"
#include "world/scene/SceneCenterProcessor.h"
#include "world/scene/SceneEvents.h"

namespace {

using testing::ElementsAre;

class ParkScene : public ParkTest {
protected:
    /// From now on, notes those of the named events that are sent.
    void Record(const std::vector<std::string>& names) {
        // The names are captured by value because the handler outlives this call.
        ModuleEventManager::Instance().ReceiveHandler.Add(&owner, [this, names](const AnyEvent& event) {
            if (std::ranges::count(names, event.ToString())) sent.push_back(event.ToString());
        });
    }

    Object owner;
    std::vector<std::string> sent;
};

TEST_F(ParkScene, ComesUpInOrderWithItsMusic) {
    const std::vector<std::string> chain{
        "MEvent_SceneLoadCenter",  "MEvent_SceneLoadBuilding",     "MEvent_SceneLoadCitizen",
        "MEvent_SceneInitControl", "MEvent_CircusCheckIdle",       "MEvent_StartEnterGameScene",
        "MEvent_HUDCreate",        "MEvent_BuildingLoadCompleted",
    };
    game.Start();
    // Comes after Start, since handlers last only until the game restarts, and before EnterPark,
    // during which the events are sent.
    Record(chain);
    EnterPark(game, {.attractions = {{0, kCarousel}, {1, kJugglers}}});
    // Compares the whole list, so an event that is missing, repeated or out of order fails the
    // test.
    EXPECT_EQ(sent, chain);
    EXPECT_THAT(game.audio.played, testing::Contains("bgm/bgm02"));
}

TEST_F(ParkScene, AMissingModelIsLoggedAndTheLoadingMaskStillCloses) {
    UseTable("building", R"([{"index": 100001, "size": "small", "map": "city_a", "resName": "gone"}])");
    game.Start();
    Record({"MEvent_BuildingLoadCompleted"});
    EnterPark(game, {.attractions = {{0, kCarousel}}});
    game.UntilGone("LoadingMask", 2);
    EXPECT_EQ(sent.size(), 1u);
    // Taking the errors also empties the list; left there, they would fail the test when the log
    // capture is destroyed.
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("Scene/city_a/building/gone")));
}

TEST_F(ParkScene, ATapHitsAColliderOrNothing) {
    StartInPark();
    Record({"MEvent_SceneOnClick", "MEvent_SceneClickEmpty"});
    game.Tap("hall");
    const Vec3 lane = Camera::Main()->WorldToScreenPoint({-6, 0, -35});
    // The two calls count y from opposite edges of the screen: with a height of 1280, a y of 300
    // becomes 980.
    game.TapAt({lane.x, game.GetApp().GetScreenSize().y - lane.y});
    EXPECT_THAT(sent, ElementsAre("MEvent_SceneOnClick", "MEvent_SceneClickEmpty"));
}

TEST_F(ParkScene, AnOverlayKeepsItsPlaceOverTheParkInEveryFrameOfADragAndItsGlide) {
    StartInPark();
    game.Tap("hall");
    game.Until("UIBuildingHallClick");
    const Node& overlay = game.Find("UIBuildingHallClick");
    const Node& hall = *SceneCenterProcessor::buildingCenter()->mainBuildingPos;
    const Vec3 cameraBefore = Camera::Main()->GetNode().GetPosition();

    InputFeed& input = InputFeed::Instance();
    Vec2 finger{360, 640};
    input.Press(0, finger);
    for (int frame = 0; frame < 30; ++frame) {
        // The finger moves in frames 0 to 9, by 130 and 70 in all, and lets go in frame 10; the
        // remaining frames cover the glide.
        if (frame < 10) input.Move(0, finger += Vec2(13, 7));
        if (frame == 10) input.Release(0, finger);
        game.Step();
        // Measured after each single frame, so an overlay that trails the camera by even one frame
        // is noticed.
        const Vec2 offset = overlay.GetPosition() - Camera::Main()->WorldToScreenPoint(hall.GetPosition());
        EXPECT_LT(glm::distance(offset, Vec2(0, 222)), 0.01f) << frame;
    }
    // Had the camera stood still, the loop above would have proved nothing.
    EXPECT_NE(Camera::Main()->GetNode().GetPosition(), cameraBefore);
}

TEST_F(ParkScene, TheFourthTapOnTheCubeBringsAHiddenInterfaceBack) {
    StartInPark();
    BuildingCenter& center = *SceneCenterProcessor::buildingCenter();
    center.isHideUI = true;
    // Lets the main building stand in as the cube, so that taps at the hall's position land on it.
    center.uiResumeCube = &center.mainBuilding->GetNode();
    const Vec2 cube = game.Locate("hall");
    Node& canvas = LayerManager::uiContainer().canvas->GetNode();
    canvas.SetActive(false);

    for (int taps = 1; taps <= 4; ++taps) {
        game.TapAt(cube);
        // The first three taps must leave the canvas hidden.
        EXPECT_EQ(canvas.IsActive(), taps == 4);
    }
    EXPECT_FALSE(center.uiResumeCube->IsActive());
}

TEST_F(ParkScene, TheTapEffectPlaysAgainWhenItIsReused) {
    StartInPark();
    for (int tap = 0; tap < 2; ++tap) {
        game.Tap("hall");
        game.Wait(0.1);
        const auto& popUps = LayerManager::uiContainer().GetPopUpLayer().GetChildren();
        // One child in both rounds means that the second tap did not put another effect beside the
        // first.
        ASSERT_EQ(popUps.size(), 1u);
        EXPECT_TRUE(popUps.front()->GetComponent<Animation>()->IsPlaying()) << tap;
        // Gives the effect time to finish, so the next round sees it start again and not merely
        // still playing.
        game.Wait(2);
    }
}

}  // namespace
