/*
 * Drives the park camera with simulated touches, pinches and wheel turns, and checks where it ends
 * up and what counts as a tap. Swipe leaves the finger down and returns its position, which Lift
 * takes to release it there. Lift and Pinch then run a second, so that gliding and zooming have
 * settled before a test looks at the camera.
 */
#include "shell/input/DragScreenInput.h"

#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{360, 640};

class ParkCamera : public EngineTest {
protected:
    ParkCamera() {
        camera = Make(R"(<node pos="0 60 0" rot="40 0 0">
            <Camera/>
            <DragRange minX="-50" maxX="50" minY="-50" maxY="50" scaleMinX="-70" minScale="0.5" maxScale="1.5"
                       originSize="60"/>
        </node>)");
        // A piece of interface over the lower left corner; a press at (100, 100) lands on it and
        // not on the park.
        Make(R"(<node><Canvas/><node anchor="bottom-left" size="200"><Box/></node></node>)");
        input.SetRunning(true);
        input.onClick.Add(&owner, [this](Vec2 position) { taps.push_back(position); });
        Step();
    }

    /// Presses, moves by `step` in each of so many frames, and leaves the finger down where it returns.
    Vec2 Swipe(Vec2 position, Vec2 step, int frames, double frameTime = kFrame) {
        feed.Press(0, position);
        Step(frameTime);
        for (int i = 0; i < frames; ++i) {
            feed.Move(0, position += step);
            Step(frameTime);
        }
        return position;
    }

    void Lift(Vec2 position) {
        feed.Release(0, position);
        Run(1);
    }

    void Pinch(float pixels) {
        feed.Pinch(pixels);
        Run(1);
    }

    DragScreenInput& input = DragScreenInput::Instance();
    InputFeed& feed = InputFeed::Instance();
    Object owner;
    Ref<Node> camera;
    std::vector<Vec2> taps;
};

TEST_F(ParkCamera, OnlyAFingerThatBarelyMovedOnTheParkIsATap) {
    // None of these is a tap: the first finger moves 25 pixels, the second presses on the
    // interface, and the third touch is cancelled instead of released.
    Lift(Swipe(kMiddle, {25, 0}, 1));
    Lift(Swipe({100, 100}, {0, 0}, 1));
    Swipe(kMiddle, {0, 0}, 1);
    feed.CancelTouches();
    Run(1);
    EXPECT_THAT(taps, IsEmpty());

    // 15 pixels in all still count as a tap, reported where the finger was lifted.
    Lift(Swipe(kMiddle, {5, 0}, 3));
    EXPECT_THAT(taps, ElementsAre(Vec2(375, 640)));
    EXPECT_EQ(input.lastClickPos, Vec2(375, 640));
}

TEST_F(ParkCamera, TheGroundKeepsUpWithTheFingerAndGlidesAsFarAtAnyFrameRate) {
    std::vector<float> glides;
    for (const int fps : {30, 60, 120}) {
        camera->SetLocalPosition({0, 60, 0});
        const Vec3 ground{0, 0, 70};
        const Vec2 from = Camera::Main()->WorldToScreenPoint(ground);
        // The speed is per second, so the path is the same at each rate: at 30 fps 10 steps of
        // (30, 12), at 120 fps 40 steps of (7.5, 3), both (300, 120) within a third of a second.
        const Vec2 to = Swipe(from, Vec2(900, 360) / static_cast<float>(fps), fps / 3, 1.0 / fps);
        EXPECT_LT(glm::distance(Vec2(Camera::Main()->WorldToScreenPoint(ground)), to), 0.1f) << fps;

        const Vec3 lifted = camera->GetLocalPosition();
        Lift(to);
        // The camera moves against the finger, so a swipe to the right lowers x and the difference
        // is positive.
        glides.push_back(lifted.x - camera->GetLocalPosition().x);
    }
    EXPECT_GT(glides[0], 5);
    EXPECT_THAT(glides, testing::Each(testing::FloatNear(glides[0], 0.1f)));
}

TEST_F(ParkCamera, ZoomingInWidensTheRangeAndZoomingOutPullsTheCameraBackIntoIt) {
    Lift(Swipe({200, 640}, {200, 0}, 2));
    EXPECT_FLOAT_EQ(camera->GetLocalPosition().x, -50);

    Pinch(5000);
    // The pinch asks for far more than is allowed and stops at minScale: 0.5 × 60 = 30.
    EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, 30);
    input.MoveTo(-500, 500, 0.5f);
    Run(1);
    EXPECT_EQ(camera->GetLocalPosition(), Vec3(-70, 60, 70));

    Pinch(-1400);
    EXPECT_NEAR(Camera::Main()->orthographicSize, 72, 0.1f);
    // The left limit follows the scale in a straight line, from -70 at 0.5 through -50 at 1. At 72
    // / 60 = 1.2 it is -50 + 0.2 × 40 = -42, and the camera is pulled back to it.
    EXPECT_NEAR(camera->GetLocalPosition().x, -42, 0.1f);
}

TEST_F(ParkCamera, WithDraggingOffAFingerNeitherPansNorHaltsAMove) {
    input.dragEnable = false;
    input.MoveTo(20, -10, 1);
    // The finger moves while the camera is still on its way, and the camera must arrive exactly at
    // the target.
    Lift(Swipe(kMiddle, {30, 30}, 5));
    EXPECT_EQ(camera->GetLocalPosition(), Vec3(20, 60, -10));
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(ParkCamera, ANotchOfTheWheelZoomsVisiblyAndIsNoTap) {
    feed.Move(0, kMiddle);
    Step();

    feed.TurnWheel(1);
    Run(1);

    EXPECT_THAT(Camera::Main()->orthographicSize, testing::AllOf(testing::Gt(45), testing::Lt(58)));
    EXPECT_THAT(taps, IsEmpty());
}

}  // namespace
