#pragma once

#include <optional>

#include "engine/core/Math.h"

class Driver;
struct GuideConfigData;

/// Plays the tutorial as an obedient player does: it taps only where the tutorial points.
///
/// Between its steps, and while it stands back for a window (a confirmation, a new attraction, a new park level), the
/// tutorial shows nothing. What happens then is up to the caller.
class TutorialFollower {
public:
    explicit TutorialFollower(Driver& game) : _game(game) {}

    /// Whether its mask or its talk is on the screen.
    bool IsShowing();
    /// Whether it has reached its last, silent group.
    bool IsFinished();
    /// The row of the running step. Null before the tutorial has started.
    const GuideConfigData* GetStep();

    /// Where it wants a tap now, in pixels from the top left. None while it points nowhere.
    std::optional<Vec2> FindTap();
    /// Lets what it points at come to rest, taps that once and lets the answer appear. False when it has stopped
    /// showing instead. Throws when it stays on the screen with nothing to tap.
    bool TapOnce();
    /// Taps for as long as it shows. Throws when that leads nowhere.
    void Follow();

private:
    Driver& _game;
};
