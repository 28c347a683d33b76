#include "framework/clock/OnlineTime.h"
#include "framework/clock/RealTimeTaskManager.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

constexpr int kDay = 86400;

struct Task : BaseRealTimeTask {
    void EndNotify() override { onEnd(); }

    std::function<void()> onEnd;
};

class WallClock : public EngineTest {
protected:
    static std::shared_ptr<Task> AddTask(int seconds, std::function<void()> onEnd) {
        auto task = std::make_shared<Task>();
        task->endTime = TimeUtil::GetCurrentSec2019() + seconds;
        task->onEnd = std::move(onEnd);
        RealTimeTaskManager::Instance().Add(task);
        return task;
    }
};

TEST_F(WallClock, CountsFrom2019AndChangesDayAtUtcMidnight) {
    EXPECT_EQ(TimeUtil::GetCurrentSec2019(), 2557 * kDay + kDay / 2);
    const int64_t today = TimeUtil::GetTodaySec2019();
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

TEST(Countdown, ShowsHoursUntilTwoDays) {
    const std::pair<int, std::string> cases[] = {{-5, "00:00:00"},    {59, "00:00:59"},           {3600, "01:00:00"},
                                                 {90000, "25:00:00"}, {2 * kDay - 1, "47:59:59"}, {2 * kDay, "2 days"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeUtil::FormatCountdownString(seconds, " days"), text);
}

TEST(PlayTime, StartsOnDayOneAndHasThirtyDayMonths) {
    EXPECT_THAT(OnlineTime::GetOnlineYMD(0), ElementsAre(0, 0, 1));
    EXPECT_THAT(OnlineTime::GetOnlineYMD(29 * kDay), ElementsAre(0, 1, 0));
    EXPECT_THAT(OnlineTime::GetOnlineYMD(359 * kDay), ElementsAre(1, 0, 0));
    EXPECT_EQ(OnlineTime::GetFormatDayStr(64 * kDay, std::identity()), "2月5日");
}

}  // namespace
