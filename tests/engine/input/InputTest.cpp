/*
 * Feeds presses, moves, wheel turns and typing into InputFeed and checks what Input shows in the
 * frames that follow. The feed queues events, and Step advances one frame, so several events given
 * at once may be spread over several frames. Watch turns the touches of each frame into a short
 * text that can be compared.
 */
#include "engine/input/Input.h"

#include "engine/input/InputFeed.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    /// The touches of the next frames, such as "0b 1m" for finger 0 beginning while finger 1 moves.
    std::vector<std::string> Watch(int frames) {
        std::vector<std::string> seen;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            std::string& line = seen.emplace_back();
            for (const Touch& touch : Input::Touches()) {
                // The letters follow the order of the phases: began, moved, stationary, ended,
                // cancelled.
                line += fmt::format("{}{}{}", line.empty() ? "" : " ", touch.fingerId, "bmsec"[int(touch.phase)]);
            }
        }
        return seen;
    }

    InputFeed& feed = InputFeed::Instance();
};

TEST_F(InputTest, TwoClicksInsideOneFrameAreTwoWholeTaps) {
    for (const float x : {10, 20}) {
        feed.Press(0, {x, 5});
        feed.Release(0, {x, 5});
    }
    // Each tap needs a frame to begin, one to end and one without touches, so two clicks take six
    // frames.
    EXPECT_THAT(Watch(6), ElementsAre("0b", "0e", "", "0b", "0e", ""));
    EXPECT_EQ(Input::PointerPosition(), Vec2(20, 5));
    EXPECT_TRUE(feed.IsIdle());
}

TEST_F(InputTest, MovementAddsUpWithinAFrameForEachFinger) {
    feed.Press(1, {0, 0});
    feed.Press(2, {50, 50});
    EXPECT_THAT(Watch(1), ElementsAre("1b 2b"));
    feed.Move(1, {3, 0});
    feed.Move(1, {10, -4});
    // Finger 7 was never pressed, so its movement must not appear as a touch.
    feed.Move(7, {99, 99});
    EXPECT_THAT(Watch(1), ElementsAre("1m 2s"));
    // Moves give positions, not distances: going from (0, 0) by way of (3, 0) to (10, -4) is a
    // change of (10, -4), not (13, -4).
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vec2(10, -4));
    Step();
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vec2(0));
}

TEST_F(InputTest, GoingToTheBackgroundCancelsAHeldFinger) {
    feed.Press(0, {1, 1});
    Step();
    app->SetPaused(true);
    app->SetPaused(false);
    // The finger was already cancelled by the pause, so this late release must not add an end.
    feed.Release(0, {1, 1});
    EXPECT_THAT(Watch(3), ElementsAre("0c", "", ""));
}

TEST_F(InputTest, TheWheelPinchesUnlessItIsConsumed) {
    const auto pinchOf = [&](float notches, bool consume) {
        feed.TurnWheel(notches);
        Step();
        EXPECT_EQ(Input::WheelDelta(), notches);
        // Must happen in the frame that shows the wheel's turn, before the next Step begins the
        // pinch.
        if (consume) Input::ConsumeWheel();
        std::vector<float> distances;
        while (!feed.IsIdle()) {
            Step();
            const auto touches = Input::Touches();
            if (touches.empty()) continue;
            EXPECT_EQ(touches.size(), 2u);
            distances.push_back(glm::distance(touches[0].position, touches[1].position));
        }
        // Measures from the second frame with touches to the last. No touches at all means that
        // the wheel was consumed, and counts as 0.
        return distances.empty() ? 0 : distances.back() - distances[1];
    };
    const float oneNotch = pinchOf(1, false);
    EXPECT_GT(oneNotch, 0);
    EXPECT_NEAR(pinchOf(-2, false), -2 * oneNotch, 0.1);
    EXPECT_EQ(pinchOf(1, true), 0);
}

TEST_F(InputTest, EveryBackPressGetsItsOwnFrameAndTextLastsOne) {
    feed.PressBack();
    feed.PressBack();
    feed.Type("马");
    feed.Type("x");
    // Both texts arrive joined in the first frame, while the second back press waits for the next
    // one.
    for (const auto& [back, text] : {std::pair(true, "马x"), {true, ""}, {false, ""}}) {
        Step();
        EXPECT_EQ(Input::IsBackPressed(), back);
        EXPECT_EQ(Input::TypedText(), text);
    }
}
