#pragma once

#include <string>

#include "dev/TutorialFollower.h"
#include "dev/playtest/Errands.h"
#include "dev/playtest/Takings.h"

/// Plays as a sensible person does, by touch alone. They follow the tutorial, claim what is free, spend as the
/// `Planner` advises, and in between call visitors in, collect tips or just watch. They watch no video and spend no
/// diamond.
class Player {
public:
    explicit Player(Driver& game) : _game(game) {}

    /// Takes over a game that shows its park. Call it again after every restart.
    void Begin();
    /// Does one thing, which takes from half a second to a few. Throws when the game no longer lets the player on.
    void TakeTurn();

    /// Seconds spent with the game, the starts included.
    double GetPlayTime() const;
    /// Quits, stays away for that long, and comes back into the park.
    void Restart(double secondsAway = 0);
    const Takings& GetTakings() const { return _takings; }

private:
    // Each is false when there was nothing of its kind to do.
    bool FollowTutorial();
    bool Claim();
    bool StartFever();
    bool Shop();
    bool CollectTip();

    void PassTime();

    Driver& _game;
    Hand _hand{_game};
    Errands _errands{_hand};
    TutorialFollower _tutorial{_game};
    Takings _takings;
    double _secondsAway = 0;
    double _nextShopping = 0;
    /// Since the last errand that went through.
    int _interruptions = 0;
};
