#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

class Window;
union SDL_Event;

/// Makes the desktop a phone: the left button is a finger, Escape is the back key, and a minimised window is an
/// application in the background. Closing the window asks the application to quit, and so does a signal that
/// `QuitSignals` has noted.
class WindowEvents {
public:
    explicit WindowEvents(const Window& window) : _window(window) {}

    /// Passes on all that has happened. While the window is minimised, it first sleeps until something does.
    void Pump();
    bool IsMinimised() const { return _minimised; }

private:
    void Handle(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    Vec2 ToScreen(Vec2 windowPixels) const;

    const Window& _window;
    bool _minimised = false;
    /// The system's ids of the fingers that are down, by our own id less one. A free place holds none.
    std::vector<std::optional<int64_t>> _fingers;
};
