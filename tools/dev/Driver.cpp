/*
 * Turns targets and positions into input for the InputFeed, then steps frames until the game has
 * taken it in. Targets go through Locate, which gives pixels from the top left, and these are
 * flipped just before they enter the feed. Waiting is counted in frames of the stepped clock, so
 * it does not depend on how fast the machine is.
 */
#include "dev/Driver.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "dev/ParkPlaces.h"
#include "engine/assets/Template.h"
#include "engine/input/InputFeed.h"
#include "shell/boot/FirstScene.h"

namespace {

constexpr int kFinger = 0;
constexpr int kDragFrames = 12;
constexpr double kRestAfterDrag = 0.3;

}  // namespace

void Driver::Start() {
    Launch();
    Instantiate(kFirstScene);
    Step();
}

void Driver::Restart(double secondsAway) {
    Quit();
    // The clock moves while no application exists, so the next launch finds the time already gone.
    // Pause does the same with a paused one, and neither runs frames for that time.
    clock.Advance(secondsAway);
    Start();
}

void Driver::Pause(double seconds) {
    GetApp().SetPaused(true);
    clock.Advance(seconds);
    GetApp().SetPaused(false);
    Step();
}

void Driver::Until(std::string_view target, double seconds) {
    const auto isThere = [&] { return IsVisible(target); };
    Until(fmt::format("{} to appear", target), isThere, seconds);
}

void Driver::UntilGone(std::string_view target, double seconds) {
    const auto isGone = [&] { return !IsVisible(target); };
    Until(fmt::format("{} to go", target), isGone, seconds);
}

void Driver::Until(std::string_view what, const std::function<bool()>& isMet, double seconds) {
    // The condition is checked before each frame and once more after the last. At 60 fps, 30 s
    // allow 1800 frames, and a condition that already holds needs none.
    for (long frames = std::lround(seconds * options.fps); !isMet(); --frames) {
        if (frames <= 0) throw std::runtime_error(fmt::format("waited {} s in vain for {}", seconds, what));
        Step();
    }
}

void Driver::Tap(std::string_view target) {
    TapAt(Locate(target));
}

void Driver::TapAt(Vec2 position) {
    GetInput().Press(kFinger, FlipVertically(position));
    GetInput().Release(kFinger, FlipVertically(position));
    FinishInput();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    GetInput().Press(kFinger, FlipVertically(from));
    Step();
    // One move per frame, in equal parts: the third of the 12 is a quarter of the way, and the
    // last lands exactly on the end.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        GetInput().Move(kFinger, FlipVertically(glm::mix(from, to, static_cast<float>(frame) / kDragFrames)));
        Step();
    }
    Wait(kRestAfterDrag);
    GetInput().Release(kFinger, FlipVertically(to));
    FinishInput();
}

void Driver::Pinch(float pixels) {
    GetInput().Pinch(pixels);
    FinishInput();
}

void Driver::Back() {
    GetInput().PressBack();
    FinishInput();
}

void Driver::Type(std::string_view text) {
    GetInput().Type(text);
    FinishInput();
}

bool Driver::IsVisible(std::string_view target) {
    // A park place counts as visible as soon as the park exists, even off the screen, because
    // Locate can drag it into view.
    if (IsParkPlace(target)) return static_cast<bool>(FindParkPlace(GetApp().GetScene(), target));
    return static_cast<bool>(FindTarget(GetApp().GetScene(), target));
}

Node& Driver::Find(std::string_view target) {
    const Ref<Node> node = FindTarget(GetApp().GetScene(), target);
    if (!node) throw std::runtime_error(fmt::format("{} is not visible", target));
    return *node;
}

std::string Driver::GetText(std::string_view target) {
    const std::optional<std::string> text = ReadLabel(Find(target));
    if (!text) throw std::runtime_error(fmt::format("{} has no label", target));
    return *text;
}

std::vector<ScreenItem> Driver::GetScreen() {
    return ListScreen(GetApp().GetScene());
}

Vec2 Driver::Locate(std::string_view target) {
    if (const std::optional<Vec2> position = ParsePosition(target)) return *position;
    // This may drag the park, so positions found earlier can be out of date afterwards.
    if (IsParkPlace(target)) return ReachParkPlace(*this, target);
    return GetVisibleRect(Find(target))->Center();
}

InputFeed& Driver::GetInput() {
    return GetApp().GetLocal<InputFeed>();
}

Vec2 Driver::FlipVertically(Vec2 position) {
    // The same sum works both ways: on a screen 1280 high, 100 becomes 1180 and 1180 becomes 100.
    return {position.x, GetApp().GetScreenSize().y - position.y};
}

void Driver::FinishInput() {
    // At least one frame runs even if the feed is idle. IsRunning comes first because the input
    // may have made the game quit, and GetInput would then throw.
    do {
        Step();
    } while (IsRunning() && !GetInput().IsIdle());
}
