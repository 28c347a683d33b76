/*
 * Steps the engine by chosen amounts of time and counts how often timers, queues and workers fire.
 * Most tests share one counter and one callback that raises it. Intervals are in milliseconds
 * while Step and Run take seconds.
 */
#include "engine/scene/Scene.h"
#include "framework/timer/BaseEnterFrameManager.h"
#include "framework/timer/CoreTimeManager.h"
#include "framework/timer/FrameExecuteBehaviour.h"
#include "framework/timer/TimeCounter.h"
#include "framework/timer/WorldTimeManager.h"
#include "support/EngineTest.h"

namespace {

class Timers : public EngineTest, public Object {
protected:
    int ticks = 0;
    const Callback<> count{this, [this] { ++ticks; }};
};

TEST_F(Timers, RepeatAsOftenAsAskedAndThenStartForOneTick) {
    TimeCounter counter(1000, count);
    counter.Repeat(3);
    Run(0.9);
    // The first tick comes after a full interval, not at the start.
    EXPECT_EQ(ticks, 0);
    Run(5);
    EXPECT_EQ(ticks, 3);
    // Starting again after the repeats have run out gives a single tick, not another three.
    counter.Start();
    Run(5);
    EXPECT_EQ(ticks, 4);
}

TEST_F(Timers, MakeUpForALateFrameOnlyWithFill) {
    // The frame lasts 320 ms. With fill, an interval of 100 ticks three times; without it, once.
    // An interval of 2 would fit 160 times but ticks once, so very short ones are not made up for,
    // and 400 has not yet passed.
    const struct {
        float interval;
        bool fill;
        int expected;
    } cases[] = {{100, true, 3}, {100, false, 1}, {2, true, 1}, {400, true, 0}};
    for (const auto& [interval, fill, expected] : cases) {
        ticks = 0;
        TimeCounter counter(interval, count);
        counter.Repeat(0, fill);
        Step(0.32);
        EXPECT_EQ(ticks, expected) << interval << " ms, fill " << fill;
    }
}

TEST_F(Timers, MayBeStoppedDestroyedOrRestartedByTheirOwnTick) {
    TimeCounter stopped(50);
    auto destroyed = std::make_unique<TimeCounter>(50);
    TimeCounter restarted(50);
    std::string order;
    stopped.addListener({this, [&] { order += 's', stopped.Stop(); }});
    // Destroys the counter while its own tick is running, so the counter must not touch itself
    // after the callback.
    destroyed->addListener({this, [&] { order += 'd', destroyed.reset(); }});
    restarted.addListener({this, [&] { order += 'r', restarted.Start(); }});
    stopped.Repeat(0, true);
    destroyed->Repeat(0, true);
    restarted.Start();

    Step(0.3);
    Step(0.3);
    // A frame of 0.3 seconds spans several intervals, yet the first two fire once and never again.
    // The restarted one fires once in each frame, as its new count does not use up the rest of the
    // current one.
    EXPECT_EQ(order, "sdrr");
}

TEST_F(Timers, OneThatFailsDoesNotStarveTheNext) {
    TimeCounter::Once(50, {this, [] { throw std::runtime_error("jammed"); }});
    TimeCounter::Once(50, count);
    Run(1);
    // The exception is logged, and the timer due in the same frame still runs.
    EXPECT_EQ(log.TakeErrors().size(), 1U);
    EXPECT_EQ(ticks, 1);
}

TEST_F(Timers, KeepCountingAcrossASceneLoad) {
    Run(10);
    // Still pending when the scene is replaced; the 0.6 seconds that follow are enough for its 500
    // ms.
    TimeCounter::Once(500, count);
    assets.Write("empty.xml", "<template><node/></template>");
    app->GetScene().Load("empty");
    Run(0.6);
    EXPECT_EQ(ticks, 1);
}

TEST_F(Timers, QueuedActionsRunOnePerFrameAndCompleteWithTheLast) {
    const auto queue = Node::Create("queue")->AddComponent<FrameExecuteBehaviour>();
    for (int i = 0; i < 3; ++i) queue->AddCaller(count);
    queue->onCompleted = {this, [this] { ticks *= 10; }};
    // Nothing runs before StartDo, so this frame must leave the counter at 0.
    Step();
    queue->StartDo();
    Step();
    Step();
    EXPECT_EQ(ticks, 2);
    // The name shows how many actions are left, here one of three.
    EXPECT_EQ(queue->GetNode().GetName(), "FrameExecuteBehaviour doing (1/3)");
    Step();
    // The third action makes 3 before the completion multiplies by 10; the other way round would
    // give 21.
    EXPECT_EQ(ticks, 30);
    EXPECT_FALSE(queue);
}

TEST_F(Timers, AQuestWaitsForTheOneBeforeIt) {
    CoreTimeManager::Instance().Add(std::make_shared<CoreTimeEventsQuest>(std::vector{count, count}));
    CoreTimeManager::Instance().Add(std::make_shared<CoreTimeEventsQuest>(std::vector{count}));
    // The first quest uses one frame per callback. The third frame passes without a tick before
    // the second quest gets its turn.
    for (const int expected : {1, 2, 2, 3, 3}) {
        Step();
        EXPECT_EQ(ticks, expected);
    }
}

TEST_F(Timers, AWorkerLeavesTheListWhenItsTasksRunOut) {
    struct Sweeper : BaseEnterFrameManager {
        void oneFrameWork() override { --litter; }
        int getTaskLength() const override { return litter; }
        int litter = 3;
    } sweeper;
    sweeper.Start();
    // One long frame does several pieces of work, here all three.
    Step(0.3);
    EXPECT_EQ(sweeper.litter, 0);
    sweeper.litter = 1;
    Step(0.3);
    // Having run out of tasks, the worker has left the list; new litter stays until Start is
    // called again.
    EXPECT_EQ(sweeper.litter, 1);
}

TEST_F(Timers, WorldTimeStandsStillUntilItPlays) {
    struct Wheel : ITimeFrame {
        void Update() override { ++turns; }
        bool keepPlaying() const override { return false; }
        int turns = 0;
    } wheel;
    WorldTimeManager::Instance().Add(&wheel);
    Step();
    WorldTimeManager::Instance().SetPlaying(true);
    Step();
    // The step before playing adds nothing, and a frame that does not want to keep playing still
    // gets one update.
    EXPECT_EQ(wheel.turns, 1);
}

}  // namespace
