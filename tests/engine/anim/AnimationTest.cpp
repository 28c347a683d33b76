/*
 * Runs clips on small node trees and checks when they pose their nodes. A model is posed through
 * PoseVisible if the given test lets it through, while a view needs no such call.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/Animator.h"
#include "support/EngineTest.h"

namespace {

using AnimationTest = EngineTest;

TEST_F(AnimationTest, AModelIsPosedOnlyInViewAndChangesPaceWithoutAJump) {
    const Ref<Node> ride = Make(R"(<node><node name="car" pos="1 0 0"/><Animation play="idle">
        <clip name="idle" length="4"><spin node="car" pos="0 8 0"/></clip>
        <clip name="fast" like="idle" length="1"/></Animation></node>)");
    Run(1);
    Animation::PoseVisible([](Vec3, float) { return false; });
    EXPECT_EQ(ride->Find("car")->GetPosition().y, 0);

    // The new clip takes over at the same fraction of its length. A quarter of "idle" and then
    // 0.25 s of the one-second "fast" make one half, so y is 8 * 0.5 = 4; starting afresh would
    // give 2.
    ride->GetComponent<Animation>()->Play("fast");
    Run(0.25);
    Animation::PoseVisible([](Vec3, float) { return true; });
    EXPECT_LT(glm::distance(ride->Find("car")->GetPosition(), Vec3(1, 4, 0)), 1e-3);
}

TEST_F(AnimationTest, AViewIsPosedWithoutDrawingAndItsEventsFireOnce) {
    const Ref<Node> view =
        Make(R"(<node size="10 10"><Animator parameter="open" whenTrue="in" whenFalse="in"/><Animation>
        <clip name="in" length="0.5" loop="false"><track scale="0: 0, 1: 2"/><event at="1" name="shown"/></clip>
        </Animation></node>)");
    std::vector<std::string> events;
    view->GetComponent<Animation>()->onEvent.Add(view.Get(), [&](std::string_view name) { events.emplace_back(name); });
    view->GetComponent<Animator>()->SetBool("open", true);
    // Runs four times the clip's length, so an event that fired again after the end would show.
    Run(2);
    EXPECT_EQ(view->GetLocalScale(), Vec3(2));
    EXPECT_THAT(events, testing::ElementsAre("shown"));
}

}  // namespace
