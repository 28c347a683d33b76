/*
 * Plays the game at random for a span of game time. `Play` alternates between stretches of
 * weighted random actions and a forced return to the park, and ends with a restart to prove that
 * the last save loads. The invariants are checked after every action and on the way back. The
 * choices come from `_dice`, seeded from the run's seed, and each one noted goes into the trail
 * with its time.
 */
#include "dev/monkey/Monkey.h"

#include <fmt/core.h>

#include "dev/Driver.h"
#include "dev/monkey/Trail.h"
#include "dev/monkey/WayBack.h"

namespace {

constexpr float kMostSecondsBetweenWaysBack = 90;
/// Some things, such as the salesman, come only after minutes without a restart.
constexpr double kLongStaySeconds = 480;

}  // namespace

// The seed moves up two bits to make room for the kind of save, so the same seed plays differently
// on each: seed 5 with save 2 gives 22.
Monkey::Monkey(Driver& game, StartingSave save, Trail& trail)
    : _game(game), _save(save), _trail(trail), _dice(game.options.seed << 2 | static_cast<int>(save)) {}

void Monkey::Play(double seconds) {
    WriteStartingSave(_game, _save, _dice);
    // The clock may not start at 0, so played time counts from here.
    _secondsNotPlayed = _game.clock.Monotonic();
    Start();
    while (GetSecondsPlayed() < seconds) {
        const double end = std::min(seconds, GetSecondsPlayed() + _dice.Range(0.0f, kMostSecondsBetweenWaysBack));
        while (GetSecondsPlayed() < end) Act();
        GoBackToPark();
    }
    // The last save has to load too.
    QuitAndStart();
    GoBackToPark();
    _game.Quit();
}

double Monkey::GetSecondsPlayed() const {
    return _game.clock.Monotonic() - _secondsNotPlayed;
}

void Monkey::Act() {
    struct Action {
        int weight;
        void (Monkey::*run)();
    };
    // Weights are relative and add up to 1035, so a tap on a control comes in about 39 of 100
    // actions and a kill in one of 1035.
    static constexpr Action kActions[] = {
        {400, &Monkey::TapControl},
        {60, &Monkey::TapControlTwice},
        {40, &Monkey::TapTwoControls},
        {30, &Monkey::TapWhileClosing},
        {20, &Monkey::HoldControl},
        {150, &Monkey::TapPlace},
        {20, &Monkey::DrumOnHall},
        {60, &Monkey::TapAnywhere},
        {60, &Monkey::TapAsTutorialSays},
        {30, &Monkey::Drag},
        {30, &Monkey::Fling},
        {15, &Monkey::Pinch},
        {15, &Monkey::TurnWheel},
        {10, &Monkey::PressBack},
        {30, &Monkey::Type},
        {10, &Monkey::SwitchLanguage},
        {15, &Monkey::Idle},
        {10, &Monkey::Pause},
        {2, &Monkey::Restart},
        {1, &Monkey::Kill},
        {6, &Monkey::Resize},
        {6, &Monkey::ShiftClock},
        {15, &Monkey::ChangeServices},
    };
    int total = 0;
    for (const Action& action : kActions) total += action.weight;
    const Action* chosen = kActions;
    // Walks down the table, taking off each weight that the lot exceeds. A lot of 450 passes the
    // 400 of the first row, and the 50 left fall within the 60 of the second.
    for (int lot = _dice.Range(0, total); lot >= chosen->weight; ++chosen) lot -= chosen->weight;

    // An action that finds nothing to do notes nothing, and then there is no answer to wait for.
    const int actionsBefore = _tally.actions;
    (this->*chosen->run)();
    // Half of the time the next action does not wait for the game's answer to this one.
    if (_tally.actions > actionsBefore && _game.IsRunning() && _dice.OneIn(2)) _game.Wait(_dice.Range(0.0f, 1.0f));
    // Some actions leave the game stopped, and the checks need it running.
    if (!_game.IsRunning()) Start();
    _invariants.Check();
}

void Monkey::GoBackToPark() {
    ++_tally.waysBack;
    // A video that never ends is the service's trap, not the game's.
    if (!_game.video.result) _game.video.result = VideoResult::Finished;
    FindWayBack(_game, _dice, [this](const std::string& tap) {
        _invariants.Check();
        Note(tap);
    });
    _invariants.Check();
}

void Monkey::Start() {
    // The clock moves on before each start but the first.
    if (_tally.starts++ > 0) _game.clock.Advance(ChooseAbsence());
    // One start in six asks for 480 seconds without a restart.
    if (_dice.OneIn(6)) _stayUntil = GetSecondsPlayed() + kLongStaySeconds;
    // Three starts in four get the fake video, and the options must be set before the game starts.
    _game.options.fakeVideo = !_dice.OneIn(4);
    _game.video.supported = !_dice.OneIn(12);
    Note(fmt::format("start with {}", !_game.options.fakeVideo ? "the poster"
                                      : _game.video.supported  ? "videos"
                                                               : "no videos"));
    _game.Start();
    _invariants.WatchLoading();
}

void Monkey::QuitAndStart() {
    Note("quit");
    // Must come before the quit, while the balances can still be read.
    _invariants.ExpectBalancesKept();
    _game.Quit();
    Start();
}

void Monkey::Note(const std::string& action) {
    // `Act` compares this count to see whether an action did anything.
    ++_tally.actions;
    _trail.Add(fmt::format("{:.2f} s: {}", GetSecondsPlayed(), action));
}
