#pragma once

#include <vector>

#include "engine/ui/PointerHandler.h"

struct Touch;

/// Turns the frame's touches and wheel into calls of the pointer handlers under them.
class EventSystem {
public:
    static EventSystem& Instance();

    /// The topmost node that takes the pointer at a screen point. Empty where the UI lets it through.
    static Ref<Node> HitTest(Vec2 point);
    /// Answers up to and including the frame in which the finger is lifted.
    bool IsPointerOverUi(int fingerId) const;

    Ref<Node> GetSelected() const { return _selected; }
    void SetSelected(Ref<Node> node, const PointerEvent& event = {});

private:
    friend class Application;

    struct Finger {
        PointerEvent event;
        bool isOverUi = false;
        bool isLifted = false;
        bool isDragging = false;
        Ref<Node> hovered;
        Ref<Node> pressed;
        Ref<Node> dragged;
    };

    void Run();
    void Follow(const Touch& touch);
    void Press(Finger& finger, const Ref<Node>& hit);
    static void Hover(Finger& finger, const Ref<Node>& node);
    static void Drag(Finger& finger);
    static void Lift(Finger& finger, bool isClick);
    static void TurnWheel();

    std::vector<Finger> _fingers;
    Ref<Node> _selected;
};
