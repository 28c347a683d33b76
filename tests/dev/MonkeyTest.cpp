/*
 * Spoils a running park in one way at a time and expects the monkey's invariants, or its search
 * for a way back to the park, to fail with a message naming the cause. Two further tests cover the
 * trail of actions: it must be printed when the process aborts, and a run must be repeatable from
 * its seed. The fixture's check and goBack wrap the calls so that the matchers can catch what they
 * throw.
 */
#include "dev/monkey/Monkey.h"

#include <fstream>
#include <limits>

#include "dev/monkey/Trail.h"
#include "dev/monkey/WayBack.h"
#include "progression/guide/GuideBlockFilter.h"
#include "shell/input/DragScreenInput.h"
#include "shell/player/PlayerData.h"
#include "shell/save/SaveFile.h"
#include "shell/ui/CommonUI.h"
#include "support/ParkTest.h"
#include "world/scene/SceneData.h"

namespace {

using testing::HasSubstr;

auto FailsWith(const char* text) {
    return testing::ThrowsMessage<std::runtime_error>(HasSubstr(text));
}

/// Each of the monkey's invariants is shown to fail.
class MonkeyInvariants : public ParkTest {
protected:
    MonkeyInvariants() {
        // Set before the park is started, which is when the game starts to run.
        game.options.fps = 5;
        StartInPark({.cash = 500});
    }

    // Opening the stream empties the save, and the temporary closes at the end of the statement,
    // so the new content is on disk before the next check.
    void SpoilSave(const char* with = "spoilt") { std::ofstream(game.GetDataFolder() / SaveFile::SAVE_PATH) << with; }

    Invariants invariants{game};
    Dice dice;
    const std::function<void()> check = [this] { invariants.Check(); };
    const std::function<void()> goBack = [this] { FindWayBack(game, dice, [](const std::string&) {}); };
};

TEST_F(MonkeyInvariants, AnErrorLineBreaksThem) {
    check();
    Log::Error("oops");
    EXPECT_THAT(check, FailsWith("oops"));
    log.TakeErrors();
}

TEST_F(MonkeyInvariants, ABadBalanceBreaksThem) {
    PlayerData::Instance().gold = -1;
    EXPECT_THAT(check, FailsWith("diamonds is -1"));
    // The gold is still -1 here, yet the message has to name the fame. NaN compares false with any
    // number, so a plain test for less than zero would let it through.
    SceneData::Current().SetRepute(std::numeric_limits<double>::quiet_NaN());
    EXPECT_THAT(check, FailsWith("fame is nan"));
}

TEST_F(MonkeyInvariants, ASaveThatDoesNotLoadBreaksThem) {
    game.Restart();
    SpoilSave();
    EXPECT_THAT(check, FailsWith("does not load"));
    EnterPark(game);
    EXPECT_THAT(check, FailsWith("set aside"));
}

TEST_F(MonkeyInvariants, ADamagedSaveToStartFromIsOnlySetAside) {
    const std::filesystem::path setAside = game.GetDataFolder() / "crash_log.dat.damaged-1";
    for (const bool isCheckedFirst : {true, false}) {
        SCOPED_TRACE(isCheckedFirst ? "checked before the game reads it" : "read before the first check");
        game.Quit();
        std::filesystem::remove(setAside);
        SpoilSave();
        // Built after the save is spoilt and before the game starts, so the damage counts as what
        // the run began with. Different damage later on is still a fault.
        Invariants fromThere{game};
        const std::function<void()> checkThere = [&] { fromThere.Check(); };
        game.Start();
        if (isCheckedFirst) {
            EXPECT_NO_THROW(checkThere());
        }
        EnterPark(game);
        EXPECT_NO_THROW(checkThere());
        SpoilSave("spoilt by the game");
        EXPECT_THAT(checkThere, FailsWith("does not load"));
    }
}

TEST_F(MonkeyInvariants, ASaveThatLosesCoinsBreaksThem) {
    invariants.ExpectBalancesKept();
    SceneData::Current().SetCash(499);
    game.Restart();
    // Has to come between the restart and entering the park, where the save is loaded. The park
    // began with 500 coins, so coming back with 499 is a loss.
    invariants.WatchLoading();
    EnterPark(game);
    EXPECT_THAT(check, FailsWith("came back with coins 499"));
    log.TakeErrors();
}

TEST_F(MonkeyInvariants, AWayBackLeadsThroughWindowsButNotOutOfATrap) {
    Press("UIHUD.btnSettings");
    CommonUI::ShowAlert("", "over the window");
    game.Until("AlertBox");
    goBack();
    EXPECT_FALSE(game.IsVisible("UISetting"));

    const int mask = CommonUI::ShowUIMask("for ever");
    EXPECT_THAT(goBack, FailsWith("\"for ever\" covers the park"));
    // The mask must go before the next trap is set, or it would still cover the park.
    CommonUI::CloseUIMask(mask);

    GuideBlockFilter::Instance().SetBlockSlotClick(true, 0);
    EXPECT_THAT(goBack, FailsWith("closed to taps"));
    DragScreenInput::Instance().dragEnable = false;
    EXPECT_THAT(goBack, FailsWith("camera is held"));
}

TEST(MonkeyTrail, IsWrittenWhenTheProcessCrashes) {
    // This style runs the death test in a freshly started process. The abort skips destructors, so
    // the trail cannot rely on its own to be written.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto crash = [] {
        Trail trail("the same again");
        trail.Add("the last tap");
        std::abort();
    };
    EXPECT_DEATH(crash(), "the last tap\nTo repeat: the same again");
}

using MonkeyRun = GameTest;

TEST_F(MonkeyRun, IsDecidedByItsOptions) {
    const auto play = [this](uint64_t seed) {
        RunOptions options = game.options;
        options.seed = seed;
        options.fps = 5;
        // Each call plays with a driver of its own, so no state is carried from one run to the
        // next except through the options.
        Driver driver(options);
        Trail trail("");
        Monkey(driver, StartingSave::Middle, trail).Play(40);
        std::string save;
        std::ifstream(driver.GetDataFolder() / SaveFile::SAVE_PATH) >> save;
        return std::pair(trail.GetActions(), save);
    };
    const auto first = play(1);
    EXPECT_EQ(play(1), first);
    EXPECT_NE(play(2).first, first.first);
}

}  // namespace
