/*
 * Moves, scales and turns a node with tweens and checks where it is at chosen times and how often
 * completion is reported. The fixture owns the node and a counter, which Count raises each time
 * its callback is called.
 */
#include "engine/anim/Tweens.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class TweenTest : public EngineTest {
protected:
    Callback<> Count() {
        // Unowned, so the callback is not tied to a node: if a dead tween completed, it would
        // still be counted.
        return Callback<>::Unowned([this] { ++completions; });
    }

    Ref<Node> node = Node::Create("mover");
    int completions = 0;
};

TEST_F(TweenTest, EasesAndCompletesOnceOnTime) {
    const Ref<Tween> tween = &Tweens::Move(*node, {8, 0, 0}, 1).OnComplete(Count());
    Run(0.5);
    // The default ease slows towards the end: halfway in time it has covered 1 - 0.5 * 0.5 = 0.75
    // of the way, or 6 of 8.
    EXPECT_NEAR(node->GetPosition().x, 6, 1e-3);
    Run(0.5);
    EXPECT_EQ(node->GetPosition().x, 8);
    EXPECT_FALSE(tween);
    Run(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, APathIsWalkedAtAnEvenPaceAndReportsEveryPoint) {
    // The legs are 1, 0 and 3 long, so 4 seconds make one unit a second, and after 2 seconds the
    // node is one unit into the last leg. The repeated point gives a leg without a direction,
    // which must neither upset the facing nor go unreported.
    const Vec3 points[] = {{1, 0, 0}, {1, 0, 0}, {1, 0, 3}};
    std::vector<int> headings;
    Tweens::Path(*node, points, 4).FaceForward().OnWaypoint({node.Get(), [&](int index) {
                                                                 headings.push_back(index);
                                                             }});
    Run(2);
    EXPECT_LT(glm::distance(node->GetPosition(), Vec3(1, 0, 1)), 1e-3);
    EXPECT_LT(glm::distance(node->GetRotation() * Vec3(0, 0, 1), Vec3(0, 0, 1)), 1e-3);
    EXPECT_THAT(headings, ElementsAre(0, 1, 2));
}

TEST_F(TweenTest, EachStepOfASequenceStartsWhereTheLastEnded) {
    Tweens::Sequence(*node)
        .Append(Tweens::Move(*node, {2, 0, 0}, 0.1f))
        .Append(Tweens::Delay(*node, 0, Count()))
        .Append(Tweens::MoveY(*node, 4, 0.4f).SetEase(Ease::Linear))
        .OnComplete(Count());
    // One long frame has to be shared out: 0.1 s finishes the move, the delay takes none, and the
    // remaining 0.2 s is half of the rise to 4.
    Step(0.3);
    EXPECT_LT(glm::distance(node->GetPosition(), Vec3(2, 2, 0)), 1e-3);
    Step(0.3);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, LoopsPunchesAndShakesEndWhereTheyBegan) {
    Tweens::Move(*node, {1, 0, 0}, 0.25).SetLoops(4, LoopType::Yoyo);
    Tweens::PunchScale(*node, Vec3(1), 0.7f, 7, 0.3f);
    Tweens::ShakeRotation(*node, 1, 60, 10, 90);
    Run(0.2);
    EXPECT_GT(node->GetLocalScale().x, 1.5);
    Run(1);
    // Compared exactly, so the tweens must put back the starting values and not merely come close.
    EXPECT_EQ(node->GetWorldMatrix(), Mat4(1));
}

TEST_F(TweenTest, AKilledOrOrphanedTweenNeverCompletesAndAFullPoolDropsNone) {
    const Ref<Node> doomed = Node::Create("doomed");
    Tweens::Scale(*doomed, Vec3(2), 1).OnComplete(Count());
    Tweens::Scale(*node, Vec3(2), 1).OnComplete(Count());
    doomed->Destroy();
    Tweens::Kill(*node);
    Tweens::SetCapacity(5, 0);
    for (int i = 0; i < 20; ++i) Tweens::Delay(*node, 1, Count());
    Run(2);
    // The destroyed node's tween and the killed one would make it 22, and a pool held to its
    // capacity of 5 would make it fewer.
    EXPECT_EQ(completions, 20);
}

}  // namespace
