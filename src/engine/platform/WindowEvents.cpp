/*
 * Carries SDL's events to the game once per Pump: mouse, touch, wheel and keys go to the input
 * feed, and a close of the window or a noted signal asks the application to quit. Positions are
 * turned into pixels from the bottom left of the game's own area. Minimise and restore events set
 * the flag that makes the next Pump wait.
 */
#include "engine/platform/WindowEvents.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Application.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/ScreenShape.h"
#include "engine/platform/Window.h"

namespace {

constexpr int kMouseFinger = 0;
/// A signal does not always wake the wait.
constexpr int kLongestSleepMs = 250;

void HandleKey(const SDL_KeyboardEvent& event) {
    InputFeed& feed = InputFeed::Instance();
    const SDL_Keycode key = event.keysym.sym;
    // Holding the key down goes back only once, while the keys below may repeat.
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.repeat) feed.PressBack();
    // SDL's text events do not carry this key or Enter, so both are typed here as control
    // characters.
    if (key == SDLK_BACKSPACE) feed.Type("\b");
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) feed.Type("\n");
}

}  // namespace

void WindowEvents::Pump() {
    // Spares the processor while nothing can be seen. With a null event, SDL leaves what woke it
    // in the queue for the loop below.
    if (_minimised) SDL_WaitEventTimeout(nullptr, kLongestSleepMs);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (QuitSignals::HaveCome()) Application::Current().RequestQuit();
}

void WindowEvents::Handle(const SDL_Event& event) {
    InputFeed& feed = InputFeed::Instance();
    const auto mouseAt = [this](int x, int y) { return ToScreen(_window.ToPixels(Vec2(x, y))); };
    switch (event.type) {
        case SDL_QUIT:
            return Application::Current().RequestQuit();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) _minimised = true;
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                event.window.event == SDL_WINDOWEVENT_SHOWN) {
                _minimised = false;
            }
            return;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return feed.Press(kMouseFinger, mouseAt(event.button.x, event.button.y));
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return feed.Release(kMouseFinger, mouseAt(event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            return feed.Move(kMouseFinger, mouseAt(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return feed.TurnWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleFinger(event);
        case SDL_KEYDOWN:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            return feed.Type(event.text.text);
        default:
            return;
    }
}

void WindowEvents::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touchpad reports fingers too, but on the pad and not on the screen.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    auto place = std::ranges::find(_fingers, std::optional(touch.fingerId));
    if (place == _fingers.end()) {
        // A finger whose press was not seen here has no slot, so its moves and its release are
        // dropped.
        if (event.type != SDL_FINGERDOWN) return;
        // Takes the first free slot and grows the list only when there is none.
        place = std::ranges::find(_fingers, std::optional<int64_t>());
        if (place == _fingers.end()) place = _fingers.emplace(place);
        *place = touch.fingerId;
    }
    // SDL's ids can be any large number, so the slot gives a small one that stays the same until
    // release. Two fingers get 1 and 2; when the first lifts, the next to land gets 1 again.
    const int fingerId = kMouseFinger + 1 + static_cast<int>(place - _fingers.begin());
    // SDL gives touches as shares of the window from 0 to 1, counted from the top, so the height
    // is flipped before scaling.
    const Vec2 position = ToScreen(Vec2(touch.x, 1 - touch.y) * _window.GetSize());

    InputFeed& feed = InputFeed::Instance();
    if (event.type == SDL_FINGERDOWN) {
        feed.Press(fingerId, position);
    } else if (event.type == SDL_FINGERMOTION) {
        feed.Move(fingerId, position);
    } else {
        feed.Release(fingerId, position);
        // Frees the slot but keeps it in the list, since erasing it would shift the later fingers
        // to other ids in the middle of a touch.
        place->reset();
    }
}

Vec2 WindowEvents::ToScreen(Vec2 windowPixels) const {
    // Takes off the left bar. In a window of 1920x1080 the bar is 555 wide, so 600 becomes 45, and
    // a point on the bar comes out negative.
    return windowPixels - FitScreen(_window.GetSize()).min;
}
