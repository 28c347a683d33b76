/*
 * Turns a wish to touch something into one tap at a screen point, after the pause between taps and
 * a test that nothing lies on top. Locate, GetVisibleRect and Tap share one vertical direction
 * while EventSystem::HitTest takes the other, hence the flips. Waiting runs game frames through
 * the Driver, so windows may open or controls vanish meanwhile, and reachability is judged after
 * the pause. Failures surface as an Interruption, which Player::TakeTurn catches.
 */
#include "dev/playtest/Hand.h"

#include "dev/Driver.h"
#include "dev/ParkPlaces.h"
#include "engine/render/Camera.h"
#include "engine/scene/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "progression/guide/UIGuideMask.h"
#include "progression/guide/UIGuideTalk.h"
#include "shell/ui/LayerManager.h"

namespace {

// Game time that Expect allows before it throws.
constexpr double kPatienceSeconds = 2;
constexpr double kSettleSeconds = 0.35;
constexpr double kReadingSeconds = 1;
// Drags or swipes tried before Press is left to wait, and perhaps throw.
constexpr int kMostAttempts = 6;
/// Of a list's length.
constexpr float kSwipeShare = 0.5f;

}  // namespace

void Hand::TakeBreath() {
    // Frames do not add up to the interval exactly.
    constexpr double kSlack = 1e-6;
    while (_game.clock.Monotonic() < _lastTapAt + kTapInterval - kSlack) _game.Step();
    // Reserves the tap here, which matters to callers such as Player::FollowTutorial whose tap
    // does not go through Tap.
    _lastTapAt = _game.clock.Monotonic();
}

void Hand::TapPlace(std::string_view place) {
    TakeBreath();
    Vec2 point;
    try {
        point = _game.Locate(place);
    } catch (const std::runtime_error& failure) {
        // A window that opens during the drag leaves no ground to take hold of.
        throw Interruption(failure.what());
    }
    if (EventSystem::HitTest(_game.FlipVertically(point))) throw Interruption(fmt::format("{} is covered", place));
    Tap(point);
}

void Hand::TapGround() {
    constexpr int kGridLines = 8;
    TakeBreath();
    // Tries the centres of an 8 by 8 grid, row by row. Spot 9 is cell (1, 1), at 1.5 / 8 = 0.1875
    // of the width and height.
    for (int spot = 0; spot < kGridLines * kGridLines; ++spot) {
        const Vec2 cell(spot % kGridLines, spot / kGridLines);
        const Vec2 point = (cell + 0.5f) / float{kGridLines} * _game.options.screenSize;
        if (EventSystem::HitTest(point) || BoxCollider::Raycast(Camera::Main()->ScreenPointToRay(point))) continue;
        return Tap(_game.FlipVertically(point));
    }
    throw Interruption("the ground is covered");
}

void Hand::Press(Ref<Component> control) {
    if (!control) throw Interruption("the control is gone");
    // Taken before the wait, as the control may be gone by the time the message needs its name.
    const std::string name = control->GetNode().GetName();
    TakeBreath();
    Expect(name, [&] { return CanReach(control); });
    Tap(GetVisibleRect(control->GetNode())->Center());
}

void Hand::PressInPark(Ref<Button> button) {
    for (int drags = 0; drags < kMostAttempts && button && !CanReach(button); ++drags) {
        if (!DragTowardsMiddle(_game, button->GetNode().GetWorldRect().Center())) break;
    }
    Press(button);
}

void Hand::PressInList(Ref<ScrollRect> list, const std::function<Ref<Button>()>& find) {
    // A list may scroll by itself as it opens.
    _game.Wait(kReadingSeconds);
    // The button is looked up again after each swipe, so a row that only then appears is found. A
    // null result counts as out of reach.
    for (int swipes = 0; swipes < kMostAttempts && list && !CanReach(find()); ++swipes) {
        const Rect view = GetVisibleRect(list->GetNode()).value_or(Rect{});
        // A quarter of the view to either side of its centre: in a list 400 long, the finger goes
        // from +100 to -100.
        const Vec2 half = view.Size() * (list->horizontal ? Vec2(1, 0) : Vec2(0, 1)) * (kSwipeShare / 2);
        _game.Drag(view.Center() + half, view.Center() - half);
        Settle();
    }
    if (!list) throw Interruption("the list is gone");
    Press(find());
}

Ref<Node> Hand::FindTopPopUp() {
    Ref<Node> top;
    for (const auto& view : LayerManager::uiContainer().GetPopUpLayer().GetChildren()) {
        // The loop runs on to the end, so the last fitting child wins.
        const bool isTutorial = view->FindComponent<UIGuideMask>() || view->FindComponent<UIGuideTalk>();
        // The layer also holds effects, which have no buttons.
        if (view->IsActive() && !isTutorial && view->GetComponentInChildren<Button>()) top = view.get();
    }
    return top;
}

void Hand::Expect(std::string_view what, const std::function<bool()>& isMet) {
    const double deadline = _game.clock.Monotonic() + kPatienceSeconds;
    // Tested before the clock, so a condition that already holds costs no frame.
    while (!isMet()) {
        if (_game.clock.Monotonic() > deadline) throw Interruption(fmt::format("could not get at {}", what));
        _game.Step();
    }
}

void Hand::Settle() {
    _game.Wait(kSettleSeconds);
}

void Hand::Tap(Vec2 position) {
    // Frames may have run since TakeBreath, so the interval restarts from the real tap.
    _lastTapAt = _game.clock.Monotonic();
    _game.TapAt(position);
}

bool Hand::CanReach(const Ref<Component>& control) const {
    const std::optional<Rect> rect = control ? GetVisibleRect(control->GetNode()) : std::nullopt;
    const Ref<Node> hit = rect ? EventSystem::HitTest(_game.FlipVertically(rect->Center())) : nullptr;
    // The hit may be a node inside the control, such as its label. Only the centre of the visible
    // part is tested.
    return hit && hit->IsWithin(control->GetNode());
}
