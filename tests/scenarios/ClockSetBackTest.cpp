/*
 * Sets the wall clock back under each kind of timer and checks that none then shows, costs or
 * takes more than it could at its start. Two tables hold the cases: one tells how to start, watch
 * and read a timer, the other how the clock moves. The single test combines them. It starts the
 * timer, moves the clock either between two sessions or bit by bit during play, watches every
 * countdown, and at last lets the full length pass to see the timer end.
 */
#include <regex>

#include "framework/clock/TimeUtil.h"
#include "shell/config/BuildingStarConfig.h"
#include "shell/config/DevConfig.h"
#include "shell/config/DevPublicConfig.h"
#include "shell/config/GlobalConfig.h"
#include "shell/player/PlayerData.h"
#include "support/ParkTest.h"
#include "world/scene/SceneData.h"

namespace {

constexpr double kOneHour = 3600;
constexpr double kOneDay = 24 * kOneHour;
constexpr double kOneYear = 365 * kOneDay;
constexpr const char* kTipBranch = DevConfig::DEV_TIP;
constexpr int kLeaflets = 100001;

/// Of the tasks' checks and of every countdown.
constexpr double kLongestRedraw = 1.1;

// Declared early because the function types in the tables take it by reference.
class ClockSetBack;

/// A window or an overlay that counts a timer down.
struct CountdownView {
    /// Brings it into sight.
    std::function<void(ClockSetBack&)> open;
    const char* text = nullptr;
    /// The button that finishes the timer for diamonds, if there is one here.
    const char* finishPrice = nullptr;
};

/// Something that the player starts, and that then runs on the wall clock.
struct WallClockTimer {
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    std::string_view name;
    /// The longest that it can take.
    std::function<double()> length;
    /// Leaves the first countdown in sight.
    std::function<void(ClockSetBack&)> start;
    // Never empty, and the first entry must be the one that start leaves in sight: the test reads
    // the price from it without opening it.
    std::vector<CountdownView> countdowns;
    /// As the record has it.
    std::function<double()> secondsLeft;
    // Takes the test because some timers can only be judged by what is on the screen.
    std::function<bool(ClockSetBack&)> isRunning;
};

/// How a player moves the clock.
struct ClockMove {
    std::string_view name;
    /// Where the clock stands when the timer starts, from the true time.
    double aheadAtStart = 0;
    /// How far it goes back after the start.
    double back = 0;
    // If set, the clock jumps back in one go between two sessions. Otherwise it goes back in small
    // steps during the first Watch.
    bool isClosed = false;
};

// The using-declarations make inherited members public, since the free functions and the lambdas
// in the tables are not members of the fixture.
class ClockSetBack : public ParkTest, public testing::WithParamInterface<std::tuple<WallClockTimer, ClockMove>> {
public:
    using ParkTest::game;
    using ParkTest::kCarousel;
    using ParkTest::Press;

    static SceneAbstractData& Park() { return SceneData::Current(); }
    static BuildingAbstractData& Carousel() { return *Park().GetBuildingData(kCarousel); }
    static double Now() { return static_cast<double>(TimeUtil::GetCurrentSec2019()); }

protected:
    ClockSetBack() { StartInPark({.attractions = {{0, kCarousel}}, .cash = 1e6, .level = 2}); }

    /// With the game closed.
    void MoveClock(double seconds) {
        game.Quit();
        game.clock.ShiftWallClock(seconds);
        RestartInPark();
        game.Wait(0.3);
        // Time away can bring up this window, which would stand in the way of the next press.
        if (game.IsVisible("UICircusIdle")) Press("UICircusIdle.btnClose");
    }

    /// For long enough to see every check of the timers and every redraw, while the clock goes back by `back` in
    /// even steps. Some redraws thus come between a step and the next check.
    void Watch(const CountdownView& countdown, double length, double startPrice, double back = 0) {
        // At 60 frames a second, for instance, this makes 66 frames, and a day is then taken back
        // in steps of about 1309 s.
        const auto frames = std::lround(kLongestRedraw * game.options.fps);
        double longest = 0, dearest = 0;
        for (long frame = 0; frame < frames; ++frame) {
            game.clock.ShiftWallClock(-back / static_cast<double>(frames));
            game.Step();
            // The worst frame counts, so a value that is wrong for a single redraw is caught as
            // well.
            longest = std::max(longest, ReadSeconds(countdown.text));
            if (countdown.finishPrice) dearest = std::max(dearest, ReadAmount(countdown.finishPrice));
        }
        EXPECT_LE(longest, length) << countdown.text;
        if (countdown.finishPrice) {
            EXPECT_LE(dearest, startPrice) << countdown.finishPrice;
        }
    }

    /// Of a countdown's text. None is left when it is out of sight.
    double ReadSeconds(const char* target) {
        if (!game.IsVisible(target)) return 0;
        const std::string text = game.GetText(target);
        std::smatch match;
        // "00:33:20" gives 0 + 33 * 60 + 20 = 2000. The other form holds whole days only, so "2
        // days" gives 172800.
        if (std::regex_search(text, match, std::regex(R"((\d+):(\d\d):(\d\d))"))) {
            return std::stod(match[1]) * kOneHour + std::stod(match[2]) * 60 + std::stod(match[3]);
        }
        if (std::regex_search(text, match, std::regex(R"((\d+) days)"))) return std::stod(match[1]) * kOneDay;
        ADD_FAILURE() << "no time in " << text;
        return 0;
    }

    /// Of a label such as "Finish: 2.9K".
    double ReadAmount(const char* target) {
        const std::string text = game.GetText(target);
        std::smatch match;
        if (!std::regex_search(text, match, std::regex(R"(([\d.]+)([KMGTPE]?))"))) {
            ADD_FAILURE() << "no amount in " << text;
            return 0;
        }
        const std::string_view suffixes = "KMGTPE";
        // "2.9K" gives 2.9 * 1000 and "M" a factor of 1000 squared. The length must be tested
        // first: find() of an empty string returns 0, which would turn a plain 290 into 290000.
        const double scale = match[2].length() ? std::pow(1000, suffixes.find(match[2].str()) + 1.0) : 1;
        return std::stod(match[1]) * scale;
    }
};

void ShowDevelopment(ClockSetBack& test) {
    test.Press("UIHUD.btnDev");
}

void ShowResearch(ClockSetBack& test) {
    test.Press("slot:0");
    test.Press("UIBuildingClick.btnStarUp");
}

/// Under the attraction, in its pop-up.
void ShowAttraction(ClockSetBack& test) {
    // The research window may still be open from the countdown before this one, and it has to be
    // gone before the attraction can be tapped.
    if (test.game.IsVisible("UIBuildingStarUp")) {
        test.Press("UIBuildingStarUp.btnClose");
        test.game.UntilGone("UIBuildingStarUp");
    }
    test.Press("slot:0");
}

void ShowPublicity(ClockSetBack& test) {
    test.Press("UIHUD.btnPublic");
}

void ShowShop(ClockSetBack& test) {
    test.Press("UIHUD.btnAddDiamond");
}

// Whatever needs a config or the park sits in a lambda, because the table is built before any test
// has started a game.
const WallClockTimer kTimers[] = {
    {.name = "Development",
     .length = [] { return DevConfig::Instance().GetCfgList(kTipBranch).front().costTime; },
     .start =
         [](ClockSetBack& test) {
             ShowDevelopment(test);
             test.Press("UITabCircusDevCell[0].btnUpgrade");
             // Declining the video keeps the whole costTime. A shortened timer would leave slack
             // below the limit and hide a small excess.
             test.Press("ADConfirm.btnCancel");
         },
     .countdowns = {{ShowDevelopment, "UITabCircusDevCell[0].textRemainTime", "UITabCircusDevCell[0].btnGold/Text"}},
     .secondsLeft = [] { return ClockSetBack::Park().devUpTime[kTipBranch] - ClockSetBack::Now(); },
     .isRunning =
         [](ClockSetBack&) { return ClockSetBack::Park().devUpTime[kTipBranch] != SceneAbstractData::kNotRunning; }},
    {.name = "StarResearch",
     .length = [] { return BuildingStarConfig::Instance().GetBuildingCfgs(ClockSetBack::kCarousel).at(1).costTime; },
     .start =
         [](ClockSetBack& test) {
             ShowResearch(test);
             test.Press("UIBuildingStarUp.btnDev");
             test.Press("ADConfirm.btnCancel");
         },
     .countdowns = {{ShowResearch, "UIBuildingStarUp.textRemainTime", "UIBuildingStarUp.btnGold/Text"},
                    {ShowAttraction, "UIBuildingClick.textStarUpTime"}},
     .secondsLeft = [] { return static_cast<double>(ClockSetBack::Carousel().starUpTime) - ClockSetBack::Now(); },
     .isRunning =
         [](ClockSetBack&) { return ClockSetBack::Carousel().starUpTime != BuildingAbstractData::kNoResearch; }},
    {.name = "Campaign",
     // A video doubles it.
     .length = [] { return 2 * DevPublicConfig::Instance().GetCfg(kLeaflets)->duration; },
     .start =
         [](ClockSetBack& test) {
             ShowPublicity(test);
             test.Press("UITabCircusPublic.btnPublic");
             // The video has to be accepted here, or the campaign would run for half of the length
             // given above.
             test.Press("ADConfirm.btnEnter");
         },
     .countdowns = {{ShowPublicity, "UITabCircusPublic.textRemainTime"}},
     .secondsLeft = [] { return static_cast<double>(ClockSetBack::Park().publicMap[kLeaflets]) - ClockSetBack::Now(); },
     .isRunning =
         [](ClockSetBack&) { return ClockSetBack::Park().publicMap[kLeaflets] != SceneAbstractData::kNotRunning; }},
    {.name = "FreeDiamonds",
     .length = [] { return GlobalConfig::Instance().payFreeGoldCD; },
     .start =
         [](ClockSetBack& test) {
             ShowShop(test);
             // Starts the wait and hides this button. Its absence is what counts as running, so
             // the shop must still be open at the end of the test.
             test.Press("UIPayFreeExchangeCell.btnExchange");
         },
     .countdowns = {{ShowShop, "UIPay.textCountDown"}},
     .secondsLeft =
         [] {
             // This record holds the start and not the end. With a wait of 300 s, a last exchange
             // at 1000 and the clock at 1100, 200 s are left. The value -1 stands for no exchange
             // yet, so nothing is left.
             const int64_t last = PlayerData::Instance().lastExchangeSec;
             if (last == -1) return 0.0;
             return GlobalConfig::Instance().payFreeGoldCD + static_cast<double>(last) - ClockSetBack::Now();
         },
     .isRunning = [](ClockSetBack& test) { return !test.game.IsVisible("UIPayFreeExchangeCell.btnExchange"); }},
};

// Going back by an hour would turn 2000 s left into 5600 s if the recorded end were simply
// compared with the clock. In the last case the end is recorded by a clock that is a year ahead,
// and the excess appears once the clock is right again.
const ClockMove kMoves[] = {
    {.name = "AnHourWhileClosed", .back = kOneHour, .isClosed = true},
    {.name = "ADayWhileClosed", .back = kOneDay, .isClosed = true},
    {.name = "AYearWhileClosed", .back = kOneYear, .isClosed = true},
    {.name = "ADayWhileRunning", .back = kOneDay},
    {.name = "AYearWhileRunning", .back = kOneYear},
    {.name = "AYearAheadAtTheStartAndThenRight", .aheadAtStart = kOneYear, .back = kOneYear, .isClosed = true},
};

TEST_P(ClockSetBack, LeavesNoTimerLongerThanItCanTake) {
    const auto& [timer, move] = GetParam();
    // Has to precede the start, so that the timer records a time from the wrong clock.
    if (move.aheadAtStart != 0) MoveClock(move.aheadAtStart);
    timer.start(*this);
    const CountdownView& first = timer.countdowns.front();
    // Read before the clock goes back, as the most that finishing may cost from then on.
    const double startPrice = first.finishPrice ? ReadAmount(first.finishPrice) : 0;
    const double length = timer.length();

    if (move.isClosed) MoveClock(-move.back);
    for (const CountdownView& countdown : timer.countdowns) {
        // Compares addresses, so the loop must go by reference. A restart closes the windows, and
        // then even the first countdown has to be opened again.
        const bool isInSight = &countdown == &first && !move.isClosed;
        if (!isInSight) countdown.open(*this);
        // Only the first watch moves the clock. Passing the amount on to the others would set it
        // back several times.
        Watch(countdown, length, startPrice, isInSight ? move.back : 0);
    }
    // Gives the periodic checks time to run before the record itself is read.
    game.Wait(kLongestRedraw);
    EXPECT_LE(timer.secondsLeft(), length);

    // Counted from the clock as it now stands: a timer that kept the lost time would still be
    // running.
    game.clock.Advance(length);
    game.Wait(kLongestRedraw);
    EXPECT_FALSE(timer.isRunning(*this));
}

// GoogleTest finds this through the type's namespace, so it must stay beside the type. Without it,
// a failure would print the raw bytes of the struct.
void PrintTo(const WallClockTimer& timer, std::ostream* out) {
    *out << timer.name;
}

void PrintTo(const ClockMove& move, std::ostream* out) {
    *out << move.name;
}

// Gives names such as "Development_AnHourWhileClosed".
std::string NameCase(const testing::TestParamInfo<ClockSetBack::ParamType>& info) {
    return fmt::format("{}_{}", std::get<0>(info.param).name, std::get<1>(info.param).name);
}

// Four timers and six moves make 24 cases.
INSTANTIATE_TEST_SUITE_P(, ClockSetBack, testing::Combine(testing::ValuesIn(kTimers), testing::ValuesIn(kMoves)),
                         NameCase);

}  // namespace
