#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/WheelPinch.h"

/// Where the window, a tool or a test puts the player's actions. They show in `Input` from the next frame on.
/// Positions are screen pixels from the bottom left.
class InputFeed {
public:
    static InputFeed& Instance();

    void Press(int fingerId, Vec2 position) { _queue.push_back({fingerId, TouchPhase::Began, position}); }
    /// For a finger that is not down, this is the mouse hovering.
    void Move(int fingerId, Vec2 position) { _queue.push_back({fingerId, TouchPhase::Moved, position}); }
    void Release(int fingerId, Vec2 position) { _queue.push_back({fingerId, TouchPhase::Ended, position}); }
    /// Takes every finger away without a click, as going to the background does.
    void CancelTouches();
    void TurnWheel(float notches) { _nextKeys.wheel += notches; }
    /// Two fingers move apart by that much, or together when it is negative.
    void Pinch(float pixels) { _pinch.Add(pixels); }
    void PressBack() { ++_backPresses; }
    void Type(std::string_view text) { _nextKeys.text += text; }

    /// True when all that was fed has been shown and no finger is down.
    bool IsIdle() const;

    struct Keys {
        float wheel = 0;
        bool back = false;
        std::string text;
    };

    /// What `Input` reads.
    struct Frame {
        std::vector<Touch> touches;
        Vec2 pointer{0};
        Keys keys;
    };

    Frame& GetFrame() { return _frame; }
    void BeginFrame();

private:
    /// False when the event has to wait for a later frame.
    bool Apply(const Touch& event, bool fingerJustLeft);

    std::deque<Touch> _queue;
    std::vector<Touch> _fingers;
    WheelPinch _pinch;
    Keys _nextKeys;
    int _backPresses = 0;
    Frame _frame;
};
