#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string_view>

#include "engine/core/TypeName.h"
#include "engine/scene/Node.h"

class Button;
class Driver;
class ScrollRect;

/// Something came between the player and what they were about to touch: a pop-up, the tutorial, the end of a show.
struct Interruption : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A player's hand. It taps twice a second at most, and only what a finger can reach. What it cannot do within a few
/// seconds throws an `Interruption`.
class Hand {
public:
    static constexpr double kTapInterval = 0.5;

    explicit Hand(Driver& game) : _game(game) {}

    /// Lets the time pass that must lie between two taps, and counts the next one as made now.
    void TakeBreath();
    /// "hall" or "slot:3". Drags the park if need be.
    void TapPlace(std::string_view place);
    /// Where there is nothing at all, which puts an attraction's options away.
    void TapGround();
    /// Waits until nothing covers the control.
    void Press(Ref<Component> control);
    /// For a button that floats over the park, which is first dragged until the button is in the clear.
    void PressInPark(Ref<Button> button);
    /// Drags the list on until `find` gives a button that can be reached.
    void PressInList(Ref<ScrollRect> list, const std::function<Ref<Button>()>& find);

    /// The uppermost window or box, the tutorial's aside. Empty when the park is clear.
    static Ref<Node> FindTopPopUp();

    /// Waits until that is the uppermost pop-up, and has come to rest.
    template <typename View>
    Ref<View> Await() {
        Ref<View> view;
        const auto isOnTop = [&] {
            const Ref<Node> top = FindTopPopUp();
            return top && (view = top->GetComponent<View>());
        };
        Expect(ShortTypeName(typeid(View)), isOnTop);
        Settle();
        if (!isOnTop()) throw Interruption(fmt::format("{} did not stay", ShortTypeName(typeid(View))));
        return view;
    }

    /// Runs frames until `isMet`. `what` describes it in the interruption.
    void Expect(std::string_view what, const std::function<bool()>& isMet);
    /// Lets a window finish popping in or out.
    void Settle();

private:
    void Tap(Vec2 position);
    bool CanReach(const Ref<Component>& control) const;

    Driver& _game;
    double _lastTapAt = -kTapInterval;
};
