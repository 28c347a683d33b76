#pragma once

#include "dev/gallery/Visit.h"

/// The steps of a tour, other than pressing something.
namespace Steps {

/// From the start page into the park that `setup` describes, as for `ParkSetup::Parse`.
Step Enter(std::string setup, void (*adjust)() = nullptr);
Step Wait(double seconds);
/// Until the target is there and has come to rest.
Step Await(const char* target);
/// Leaves the game in the background for that long.
Step StayAway(double seconds);
/// Changes the game directly, where playing there would take hours or no touch leads there.
Step Arrange(std::function<void()> change);
/// Presses the target again and again until it is gone, and inspects what each press brings.
Step PressAll(const char* target);
/// Drags the topmost list to its end, and inspects it on the way.
Step ScrollToEnd();

/// Inspects the reward window and the story of every contest.
void ReadAllContests(Visit& visit);
/// Takes a picture of each kind of step, and inspects them all.
void FollowTutorial(Visit& visit);

void FillFeverGauge();
void RaiseParkLevel();

}  // namespace Steps
