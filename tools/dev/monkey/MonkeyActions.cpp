/*
 * Carries out the moves of a random player on a running game, from taps and drags to a killed
 * process, a shifted clock and failing videos. A move draws its choices from the shared dice,
 * writes them to the trail through Note, and acts through Driver, or straight through InputFeed
 * where fingers overlap or steps must be spaced by hand. Control moves start from ChooseControl,
 * which keeps the tally that steers later choices. The order and number of draws shape the rest of
 * a run, so an added draw changes every move after it.
 */
#include <fmt/core.h>

#include "dev/Driver.h"
#include "dev/ParkPlaces.h"
#include "dev/TutorialFollower.h"
#include "dev/monkey/Monkey.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/ScreenShape.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/save/SaveEvents.h"
#include "world/scene/SceneData.h"

namespace {

// A touch that overlaps another needs the other number, or the two would be taken for one finger.
constexpr int kOneFinger = 0;
constexpr int kOtherFinger = 1;

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;
// In seconds, from no time at all to three days.
constexpr double kAbsences[] = {0, 1, 20, 200, 1300, kHour, 9 * kHour, 3 * kDay};
// Distances only. ShiftClock chooses the direction, so each entry serves both ways.
constexpr double kClockShifts[] = {2, 90, kHour, kDay, 40 * kDay, 3650 * kDay};
constexpr Vec2 kWindows[] = {{720, 1280}, {540, 1260}, {768, 1024}, {1920, 1080}, {360, 640}, {1440, 3200}, {333, 777}};
// Besides plain input, these hold control characters, an emoji, markup mixed with format
// placeholders, and bytes that are not valid UTF-8.
constexpr const char* kTexts[] = {"13800138000", "7", "\b\b\b", "\n", "马戏团🎪", "<color=red>{0}%s\"\\", "\xff\xc3"};

std::string DescribePoint(Vec2 position) {
    return fmt::format("{:.0f},{:.0f}", position.x, position.y);
}

// The predicate keeps the pointer and not a copy of the text, so `name` must outlive it. String
// literals do.
auto IsNamed(const char* name) {
    return [name](const Node& control) { return control.GetName() == name; };
}

/// None when there is no park, or the place cannot be brought onto the screen.
std::optional<Vec2> TryToReach(Driver& game, std::string_view place) {
    // Only a runtime_error counts as out of reach. Other exceptions pass through to the caller.
    try {
        return ReachParkPlace(game, place);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<Reach> Monkey::ChooseControl() {
    // Two independent draws, which may find the same control. With 3 taps on the first and 1 on
    // the second, the second wins; a tie goes to the first. A name not seen before enters the
    // tally at 0.
    const std::optional<Reach> one = FindReach(_game, _dice);
    const std::optional<Reach> other = FindReach(_game, _dice);
    if (!one || !other) return std::nullopt;
    const Reach& chosen = _tally.taps[one->name] <= _tally.taps[other->name] ? *one : *other;
    // Counts the choice, not the tap: a caller that gives up afterwards has still used it up.
    ++_tally.taps[chosen.name];
    return chosen;
}

Vec2 Monkey::ChoosePoint() {
    return _dice.PointIn(Canvas::GetPixelRect());
}

double Monkey::ChooseAbsence() {
    const double seconds = _dice.Pick(kAbsences);
    Note(fmt::format("stay away for {} s", seconds));
    // Booked before the time has passed, so the caller must really spend the returned seconds in
    // the game. An absence of 200 s adds 200 here.
    _secondsNotPlayed += seconds;
    return seconds;
}

bool Monkey::TapIfThere(const std::optional<Reach>& control) {
    if (!control) return false;
    Note("tap " + control->name);
    _game.TapAt(control->position);
    return true;
}

void Monkey::TapControl() {
    TapIfThere(ChooseControl());
}

void Monkey::TapControlTwice() {
    const std::optional<Reach> control = ChooseControl();
    if (!TapIfThere(control)) return;
    // The second tap goes to the same spot without a new search, so it may hit whatever has
    // appeared there in the meantime.
    _game.Wait(_dice.Range(0.0f, 0.2f));
    Note("tap there again");
    _game.TapAt(control->position);
}

void Monkey::TapTwoControls() {
    const std::optional<Reach> one = ChooseControl();
    const std::optional<Reach> other = ChooseControl();
    if (!one || !other) return;
    Note(fmt::format("tap {} and {} at once", one->name, other->name));
    // No Step or Wait comes between these four calls, which is what makes the taps simultaneous.
    // The positions count from the top left and are flipped for InputFeed.
    InputFeed::Instance().Press(kOtherFinger, _game.FlipVertically(other->position));
    InputFeed::Instance().Press(kOneFinger, _game.FlipVertically(one->position));
    InputFeed::Instance().Release(kOtherFinger, _game.FlipVertically(other->position));
    InputFeed::Instance().Release(kOneFinger, _game.FlipVertically(one->position));
    _game.FinishInput();
}

void Monkey::TapWhileClosing() {
    // Chosen while the window is still open. The later tap uses this old position, up to a quarter
    // of a second after the close button was tapped.
    const std::optional<Reach> control = ChooseControl();
    if (!control || !TapIfThere(FindReach(_game, _dice, IsNamed("btnClose")))) return;
    _game.Wait(_dice.Range(0.0f, 0.25f));
    TapIfThere(control);
}

void Monkey::HoldControl() {
    const std::optional<Reach> control = ChooseControl();
    if (!control) return;
    Note("hold " + control->name);
    // Kept for the release, so that the finger lifts where it went down whatever happens in
    // between.
    const Vec2 position = _game.FlipVertically(control->position);
    InputFeed& input = InputFeed::Instance();
    input.Press(kOtherFinger, position);
    _game.Wait(_dice.Range(0.3f, 2.0f));
    // The finger is still down during this pause, as its release comes only at the end.
    if (_dice.OneIn(8)) Pause();
    // The second touch takes the free finger number, because the first is still held.
    if (const std::optional<Reach> other = _dice.OneIn(2) ? ChooseControl() : std::nullopt) {
        Note("meanwhile tap " + other->name);
        input.Press(kOneFinger, _game.FlipVertically(other->position));
        input.Release(kOneFinger, _game.FlipVertically(other->position));
        _game.Wait(_dice.Range(0.0f, 1.0f));
    }
    input.Release(kOtherFinger, position);
    _game.FinishInput();
}

void Monkey::TapPlace() {
    // Without the HUD there may be no park to pick a slot from, so any point will do.
    if (!_game.IsVisible("UIHUD")) return TapAnywhere();
    const std::string place = fmt::format("slot:{}", _dice.Pick(SceneData::Current().slotDatas).index);
    // Noted before the search, so the trail can name a tap that was not made because the slot was
    // out of reach.
    Note("tap " + place);
    if (const std::optional<Vec2> position = TryToReach(_game, place)) _game.TapAt(*position);
}

void Monkey::DrumOnHall() {
    const int taps = _dice.Range(1, 30);
    Note(fmt::format("tap the hall {} times", taps));
    const std::optional<Vec2> position = TryToReach(_game, "hall");
    // The hall is located once, and all taps go to that point. If it was not found, the loop does
    // not run.
    for (int tap = 0; position && tap < taps; ++tap) _game.TapAt(*position);
}

void Monkey::TapAnywhere() {
    const Vec2 position = ChoosePoint();
    Note("tap " + DescribePoint(position));
    _game.TapAt(position);
}

void Monkey::TapAsTutorialSays() {
    if (const std::optional<Vec2> position = TutorialFollower(_game).FindTap()) {
        // Wrapped in a Reach just for the shared note and tap. The tally is not touched.
        TapIfThere(Reach{"where the tutorial points", *position});
    }
}

void Monkey::Drag() {
    const Vec2 from = ChoosePoint();
    const Vec2 to = ChoosePoint();
    Note(fmt::format("drag {} {}", DescribePoint(from), DescribePoint(to)));
    _game.Drag(from, to);
}

void Monkey::Fling() {
    const Vec2 from = ChoosePoint();
    // It may end off the screen.
    const Vec2 to = from + 2.0f * (ChoosePoint() - from);
    Note(fmt::format("fling {} {}", DescribePoint(from), DescribePoint(to)));
    InputFeed& input = InputFeed::Instance();
    input.Press(kOtherFinger, _game.FlipVertically(from));
    // The steps keep press, move and release apart, so that the game sees a finger in motion.
    _game.Step();
    input.Move(kOtherFinger, _game.FlipVertically((from + to) / 2.0f));
    _game.Step();
    input.Release(kOtherFinger, _game.FlipVertically(to));
    _game.FinishInput();
}

void Monkey::Pinch() {
    const int pixels = _dice.Range(-600, 600);
    Note(fmt::format("pinch {}", pixels));
    _game.Pinch(static_cast<float>(pixels));
}

void Monkey::TurnWheel() {
    const Vec2 position = ChoosePoint();
    const int notches = _dice.Range(-5, 6);
    Note(fmt::format("turn the wheel by {} at {}", notches, DescribePoint(position)));
    // The pointer has to be in place before the wheel turns, since the move is meant for what lies
    // at that point.
    InputFeed::Instance().Move(kOneFinger, _game.FlipVertically(position));
    InputFeed::Instance().TurnWheel(static_cast<float>(notches));
    _game.FinishInput();
}

void Monkey::PressBack() {
    if (!MayLeave()) return;
    // Going back can end the game, so IsRunning is asked again before the second press.
    for (int presses = _dice.OneIn(8) ? 2 : 1; presses > 0 && _game.IsRunning(); --presses) {
        Note("back");
        _game.Back();
    }
}

void Monkey::Type() {
    // The text is typed even when no field was found to tap.
    TapIfThere(FindReach(_game, _dice, [](const Node& control) { return control.FindComponent<InputField>(); }));
    const std::string_view text = _dice.Pick(kTexts);
    // Gives the length in place of the text, which may hold line breaks or broken bytes: 11 for
    // the first entry.
    Note(fmt::format("type {} bytes", text.size()));
    _game.Type(text);
}

void Monkey::SwitchLanguage() {
    if (TapIfThere(FindReach(_game, _dice, IsNamed("btnSettings")))) _game.Wait(0.5);
    // Looked for even if the settings button could not be tapped, since the language button may
    // already be in reach.
    TapIfThere(FindReach(_game, _dice, IsNamed("btnLanguage")));
}

void Monkey::Idle() {
    const int seconds = _dice.OneIn(10) ? 35 : _dice.Range(1, 6);
    Note(fmt::format("wait {}", seconds));
    _game.Wait(seconds);
}

void Monkey::Pause() {
    Note("pause");
    _game.Pause(ChooseAbsence());
}

void Monkey::Restart() {
    if (MayLeave()) QuitAndStart();
}

void Monkey::Kill() {
    if (!MayLeave()) return;
    Note("kill");
    // This writes no more than the background writer has been given or soon would be. Without it, the next start would
    // depend on how far that thread has come.
    Dispatch(MEvent_GameSaveImmediately{});
    // Has to follow the dispatch above, and Start has to follow it, because the next move expects
    // a running game.
    _game.Kill();
    Start();
}

void Monkey::Resize() {
    const Vec2 size = FitScreen(_dice.Pick(kWindows)).Size();
    Note(fmt::format("resize {}x{}", size.x, size.y));
    _game.Resize(size);
}

void Monkey::ShiftClock() {
    const double distance = _dice.Pick(kClockShifts);
    // Only the wall clock moves, so nothing is added to _secondsNotPlayed.
    const double seconds = _dice.OneIn(2) ? distance : -distance;
    Note(fmt::format("shift the clock by {} s", seconds));
    _game.clock.ShiftWallClock(seconds);
}

void Monkey::ChangeServices() {
    using enum FakeVideoService::Loading;
    struct Outcome {
        const char* name;
        FakeVideoService::Loading loading;
        std::optional<VideoResult> result;
    };
    static constexpr Outcome kWatched{"are watched", Succeeds, VideoResult::Finished};
    static constexpr Outcome kMishaps[] = {
        {"are skipped", Succeeds, VideoResult::Skipped}, {"break off", Succeeds, VideoResult::Failed},
        {"play on and on", Succeeds, std::nullopt},      {"fail to load", Fails, VideoResult::Finished},
        {"load for ever", Hangs, VideoResult::Finished},
    };
    // Half of the draws give a video that is watched to its end; the mishaps share the other half.
    // The settings hold until something sets them again.
    const Outcome& outcome = _dice.OneIn(2) ? kWatched : _dice.Pick(kMishaps);
    _game.video.loading = outcome.loading;
    _game.video.result = outcome.result;
    _game.device.networkReachable = !_dice.OneIn(4);
    Note(fmt::format("videos {}, and the network is {}", outcome.name, _game.device.networkReachable ? "up" : "down"));
}
