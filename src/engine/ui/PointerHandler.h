#pragma once

#include "engine/ui/UiComponent.h"

/// In screen pixels from the bottom left.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

/// Receives the pointer that lands on its node, or on a descendant with no handler for it. Its whole rectangle takes
/// the pointer, so it needs no graphic.
class PointerHandler : public UiComponent {
public:
    bool TakesPointer(Vec2) const override { return true; }

    // What a handler declines goes to the nearest ancestor that wants it.
    virtual bool WantsPress() const { return true; }
    virtual bool WantsDrag() const { return false; }
    virtual bool WantsWheel() const { return false; }

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when the press is cancelled, or turns into an ancestor's drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the finger is lifted over the node that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Positive when the wheel is turned away from the player.
    virtual void OnWheel(float /*notches*/) {}
    // The node pressed last is the selected one.
    virtual void OnSelect(const PointerEvent&) {}
    virtual void OnUpdateSelected(const PointerEvent&) {}
    virtual void OnDeselect(const PointerEvent&) {}
};
