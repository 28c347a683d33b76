#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "dev/HeadlessApp.h"
#include "dev/Targets.h"

class InputFeed;

/// Plays the whole game as a player does, through the ordinary input path. What cannot be done throws.
///
/// Targets are described in Targets.h. Positions are pixels from the top left, as in a picture. Each action returns
/// once the game has seen all of it.
class Driver : public HeadlessApp {
public:
    static constexpr double kPatience = 30;

    using HeadlessApp::HeadlessApp;

    /// Launches the game and runs its first frame.
    void Start();
    /// Quits in the ordinary way, lets that much time pass, and starts again on the same data folder.
    void Restart(double secondsAway = 0);
    /// Goes to the background, lets that much time pass, and resumes.
    void Pause(double seconds);

    /// Runs until the target is visible.
    void Until(std::string_view target, double seconds = kPatience);
    void UntilGone(std::string_view target, double seconds = kPatience);
    /// Runs until `isMet`. `what` describes it in the failure.
    void Until(std::string_view what, const std::function<bool()>& isMet, double seconds = kPatience);

    /// A touch at the target's centre, so whatever covers it takes the tap.
    void Tap(std::string_view target);
    void TapAt(Vec2 position);
    /// The finger rests before it lifts, so that nothing is flung.
    void Drag(Vec2 from, Vec2 to);
    /// Positive moves the fingers apart.
    void Pinch(float pixels);
    void Back();
    void Type(std::string_view text);
    /// Runs until the game has seen all that was put into the `InputFeed`. No finger may stay down.
    void FinishInput();

    bool IsVisible(std::string_view target);
    /// The visible node that the target names.
    Node& Find(std::string_view target);
    /// What the target's label shows.
    std::string GetText(std::string_view target);
    std::vector<ScreenItem> GetScreen();
    /// Where a finger touches the target.
    Vec2 Locate(std::string_view target);
    /// Between pixels from the top left and the engine's, which are from the bottom left.
    Vec2 FlipVertically(Vec2 position);

private:
    InputFeed& GetInput();
};
