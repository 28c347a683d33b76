/*
 * Checks the two instruments that measure a playtest, one for waiting times and one for earned
 * money. The timeline is fed made-up cash and times; the takings are compared with a park that
 * runs for two minutes.
 */
#include "dev/playtest/Takings.h"
#include "dev/playtest/Timeline.h"
#include "shell/hud/HUDEvents.h"
#include "support/ParkTest.h"
#include "world/scene/SceneData.h"

namespace {

/// The instruments of the playtest. The whole game is played by CI.
class PaceMeter : public ParkTest {
protected:
    PaceMeter() { game.options.fps = 10; }

    Takings takings;
    Timeline timeline{game, takings, [](const auto&) {}};
};

TEST_F(PaceMeter, AWaitLastsUntilSomethingCanBeBought) {
    StartInPark({.cash = 0});
    const auto observe = [this](double cash, double now) {
        SceneData::Current().SetCash(cash);
        timeline.Observe(now);
    };
    observe(0, 20);
    observe(1e9, 40);
    observe(1e9, 41);
    observe(1e9, 80);
    observe(1e9, 700);
    observe(0, 701);
    observe(0, 800);

    // The first wait runs from 0 to 40. The next is counted from 700, when money was last seen, to
    // 800, although it has not ended: 100.
    const auto waits = timeline.Summarize()["longest_wait"];
    EXPECT_EQ(waits["10min"], 40);
    EXPECT_EQ(waits["1h"], 100);
    EXPECT_EQ(timeline.Summarize()["first_income"], nullptr);
}

TEST_F(PaceMeter, TakingsAreTicketsAndTipsButNotGifts) {
    StartInPark({.attractions = {{0, kCarousel}}, .cash = 0});
    // Watching starts before the gift, so the 5000 has its chance to be miscounted.
    takings.Watch();
    SceneData::Current().AddCash(5000);
    Dispatch(MEvent_HUDRefresh{});
    game.Wait(120);

    EXPECT_GT(takings.GetTotal(), 0);
    EXPECT_EQ(takings.GetTotal(), SceneData::Current().cash() - 5000);
}

}  // namespace
