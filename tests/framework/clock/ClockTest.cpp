/*
 * Moves a test clock about and checks the day count, the tasks that end at a set time, and the
 * texts for countdowns and play time. The manager looks at its tasks as frames run, so a shift of
 * the clock shows only after a step. Each task keeps an absolute end time, which is why the
 * seconds left change when the wall clock is shifted.
 */
#include "framework/clock/OnlineTime.h"
#include "framework/clock/RealTimeTaskManager.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

constexpr int kDay = 86400;

struct Task : BaseRealTimeTask {
    // Needs onEnd to be set, as calling an empty function throws.
    void EndNotify() override { onEnd(); }
    void EndMovedNotify() override { ++moves; }

    std::function<void()> onEnd;
    int moves = 0;
};

class WallClock : public EngineTest {
protected:
    static std::shared_ptr<Task> AddTask(int seconds, std::function<void()> onEnd,
                                         std::optional<int64_t> length = std::nullopt) {
        auto task = std::make_shared<Task>();
        // End and length have to be in place before Add, which already cuts the end down to the
        // length. Negative seconds make a task that is due at once.
        task->endTime = TimeUtil::GetCurrentSec2019() + seconds;
        task->onEnd = std::move(onEnd);
        task->length = length;
        RealTimeTaskManager::Instance().Add(task);
        return task;
    }
    static int64_t SecondsLeft(const BaseRealTimeTask& task) { return task.endTime - TimeUtil::GetCurrentSec2019(); }
};

TEST_F(WallClock, CountsFrom2019AndChangesDayAtUtcMidnight) {
    // Seven years with two leap days make 7 * 365 + 2 = 2557 days, and the test clock stands at
    // noon.
    EXPECT_EQ(TimeUtil::GetCurrentSec2019(), 2557 * kDay + kDay / 2);
    const int64_t today = TimeUtil::GetTodaySec2019();
    // One minute short of midnight; the next advance goes one minute past it.
    clock.Advance(kDay / 2.0 - 60);
    EXPECT_EQ(TimeUtil::GetTodaySec2019(), today);
    clock.Advance(120);
    EXPECT_EQ(TimeUtil::GetTodaySec2019(), today + kDay);
}

TEST_F(WallClock, DueTasksAllLeaveTheListAndAreThenNotifiedOnceInOrder) {
    std::vector<size_t> pendingAtEnd;
    const auto note = [&] { pendingAtEnd.push_back(RealTimeTaskManager::Instance().GetTask<Task>().size()); };
    AddTask(100, [&] { note(), AddTask(5000, note); });
    AddTask(60, note);
    const auto later = AddTask(5000, note);
    Run(1);
    EXPECT_THAT(pendingAtEnd, testing::IsEmpty());

    clock.ShiftWallClock(100);
    Run(2);
    // Tasks are notified in the order they were added, not by end time. The task of 100 comes
    // first and sees only the later one left, then adds another, so the task of 60 sees two.
    EXPECT_THAT(pendingAtEnd, ElementsAre(1, 2));
    EXPECT_TRUE(RealTimeTaskManager::Instance().HasTask(later.get()));
}

TEST_F(WallClock, AFailingTaskDoesNotCostTheOthers) {
    bool notified = false;
    AddTask(-1, [] { throw std::runtime_error("jammed"); });
    AddTask(-1, [&] { notified = true; });
    Step();
    EXPECT_TRUE(notified);
    EXPECT_EQ(log.TakeErrors().size(), 1U);
}

TEST_F(WallClock, KeepsEachEndWithinTheLengthOfItsTask) {
    bool isPastOneNotified = false;
    const auto farOff = AddTask(
        kDay, [] {}, 100);
    const auto near = AddTask(
        50, [] {}, 100);
    const auto past = AddTask(
        -1, [&] { isPastOneNotified = true; }, 100);
    const auto unknown = AddTask(kDay, [] {});
    EXPECT_EQ(SecondsLeft(*farOff), 100);
    EXPECT_EQ(SecondsLeft(*near), 50);
    Step();
    EXPECT_TRUE(isPastOneNotified);

    // With the clock a day back, each end seems a day further off. Ends with a length are pulled
    // in to 100 seconds from now, even the one that had 50 left.
    clock.ShiftWallClock(-kDay);
    Step(0.6);
    EXPECT_EQ(SecondsLeft(*farOff), 100);
    EXPECT_EQ(SecondsLeft(*near), 100);
    EXPECT_GT(SecondsLeft(*unknown), kDay);
    // Moved once on being added and once after the shift.
    EXPECT_EQ(farOff->moves, 2);
    EXPECT_EQ(near->moves, 1);
    EXPECT_EQ(past->moves, 0);
}

TEST(Countdown, ShowsHoursUntilTwoDays) {
    // Negative time shows as zero. Hours run on past 24 up to 47:59:59, and from two days on only
    // whole days are shown.
    const std::pair<int, std::string> cases[] = {{-5, "00:00:00"},    {59, "00:00:59"},           {3600, "01:00:00"},
                                                 {90000, "25:00:00"}, {2 * kDay - 1, "47:59:59"}, {2 * kDay, "2 days"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeUtil::FormatCountdownString(seconds, " days"), text);
}

TEST(PlayTime, StartsOnDayOneAndHasThirtyDayMonths) {
    EXPECT_THAT(OnlineTime::GetOnlineYMD(0), ElementsAre(0, 0, 1));
    // The day under way counts as one, so 29 full days make 30, which is one month and no days. A
    // year is 360 days.
    EXPECT_THAT(OnlineTime::GetOnlineYMD(29 * kDay), ElementsAre(0, 1, 0));
    EXPECT_THAT(OnlineTime::GetOnlineYMD(359 * kDay), ElementsAre(1, 0, 0));
    // 64 + 1 = 65 days, or two months and five days.
    EXPECT_EQ(OnlineTime::GetFormatDayStr(64 * kDay, std::identity()), "2月5日");
}

}  // namespace
