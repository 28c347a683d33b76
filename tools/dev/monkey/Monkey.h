#pragma once

#include <map>
#include <optional>
#include <string>

#include "dev/monkey/Dice.h"
#include "dev/monkey/Invariants.h"
#include "dev/monkey/Reach.h"
#include "dev/monkey/StartingSave.h"

class Driver;
class Trail;

/// A player with no plan and no patience, on a device that misbehaves. The game's options decide all that it does.
class Monkey {
public:
    struct Tally {
        int actions = 0;
        int starts = 0;
        int waysBack = 0;
        /// By control, as `Reach` names it.
        std::map<std::string, int> taps;
    };

    /// The game must not be running.
    Monkey(Driver& game, StartingSave save, Trail& trail);

    /// Starts the game and plays for that much game time. Throws when an invariant breaks.
    void Play(double seconds);

    /// Without the time spent in the background or closed.
    double GetSecondsPlayed() const;
    const Tally& GetTally() const { return _tally; }

private:
    void Act();
    void GoBackToPark();
    void Start();
    void QuitAndStart();
    bool MayLeave() const { return GetSecondsPlayed() >= _stayUntil; }
    void Note(const std::string& action);
    /// Prefers what has been tapped least, which leads deeper into the windows.
    std::optional<Reach> ChooseControl();
    Vec2 ChoosePoint();
    /// Seconds to stay away, which then count as not played.
    double ChooseAbsence();
    bool TapIfThere(const std::optional<Reach>& control);

    // What a finger does.
    void TapControl();
    void TapControlTwice();
    void TapTwoControls();
    void TapWhileClosing();
    void HoldControl();
    void TapPlace();
    void DrumOnHall();
    void TapAnywhere();
    void TapAsTutorialSays();
    void Drag();
    void Fling();
    void Pinch();
    void TurnWheel();
    void PressBack();
    void Type();
    void SwitchLanguage();
    void Idle();

    // What happens to the device.
    void Pause();
    void Restart();
    void Kill();
    void Resize();
    void ShiftClock();
    void ChangeServices();

    Driver& _game;
    StartingSave _save;
    Trail& _trail;
    Dice _dice;
    Invariants _invariants{_game};
    Tally _tally;
    /// On the monotonic clock.
    double _secondsNotPlayed = 0;
    /// In seconds played. The game is not closed before then.
    double _stayUntil = 0;
};
