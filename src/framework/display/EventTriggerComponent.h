/*
 * Lets code subscribe to a node's pointer events without writing a handler class. The event
 * overrides pass their matching callback and the event on to Deliver, which calls it with the
 * node, and a callback that needs details such as the event itself reads eventData while it runs.
 */
#pragma once

#include "engine/ui/PointerHandler.h"
#include "framework/display/CallBack.h"

/// Turns the pointer events of its node into callbacks, which are given that node.
class EventTriggerComponent : public PointerHandler {
public:
    /// The event being delivered. Null outside the callbacks.
    static const PointerEvent* eventData();

    CallBack::FunNode onClick;
    CallBack::FunNode onDown;
    CallBack::FunNode onEnter;
    CallBack::FunNode onExit;
    CallBack::FunNode onUp;
    CallBack::FunNode onSelect;
    CallBack::FunNode onUpdateSelect;
    CallBack::FunNode onDrag;

    // True only while onDrag is set, so the answer changes as soon as that callback is assigned or
    // cleared.
    bool WantsDrag() const override { return static_cast<bool>(onDrag); }
    void OnPointerClick(const PointerEvent& event) override { Deliver(onClick, event); }
    void OnPointerDown(const PointerEvent& event) override { Deliver(onDown, event); }
    void OnPointerEnter(const PointerEvent& event) override { Deliver(onEnter, event); }
    void OnPointerExit(const PointerEvent& event) override { Deliver(onExit, event); }
    void OnPointerUp(const PointerEvent& event) override { Deliver(onUp, event); }
    void OnSelect(const PointerEvent& event) override { Deliver(onSelect, event); }
    void OnUpdateSelected(const PointerEvent& event) override { Deliver(onUpdateSelect, event); }
    void OnDrag(const PointerEvent& event) override { Deliver(onDrag, event); }

private:
    void Deliver(const CallBack::FunNode& callback, const PointerEvent& event);
};
