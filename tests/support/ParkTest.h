#pragma once

#include <functional>

#include "dev/ParkSetup.h"
#include "framework/module/ModuleEventManager.h"
#include "support/GameTest.h"

/// The whole game on the fixture tables, with plain boxes for their three attractions.
class ParkTest : public GameTest {
protected:
    static constexpr int kCarousel = 100001;
    static constexpr int kJugglers = 100002;
    static constexpr int kFerrisWheel = 100003;

    ParkTest();

    /// Starts the game, and returns when the player can see the park.
    void StartInPark(const ParkSetup& setup = {});
    /// Quits, and comes back into the park after that long.
    void RestartInPark(double secondsAway = 0);
    /// Taps the target once it is there and has come to rest, and lets the answer appear.
    void Press(std::string_view target);
    /// Dismisses the alert that is up, and returns its text.
    std::string TakeAlert();

    /// Calls `handler` after the game's own handlers of each such event, until the game restarts.
    template <typename Event>
    void Listen(std::function<void(const Event&)> handler) {
        ModuleEventManager::Instance().ReceiveHandler.Add(&_listener, [handler](const AnyEvent& event) {
            if (event.Is<Event>()) handler(*event.As<Event>());
        });
    }

private:
    Object _listener;
};
