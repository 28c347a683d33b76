/*
 * Keeps a record for each finger and turns touches into handler calls. `Run` drops the fingers
 * lifted in the frame before, follows each touch, then serves the wheel and the selected node. For
 * a touch, the hit node is found first, then hovering is updated, then the finger presses or
 * drags, and last it may lift. `Press` decides which nodes the finger holds, and `Drag` and `Lift`
 * work on those.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace {

/// How many canvas units a finger may slip and still be tapping.
constexpr float kDragThreshold = 14;

PointerHandler* AsRunningHandler(Component& component) {
    return component.IsRunning() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
}

/// The nearest node, from `node` upwards, with a handler that wants this.
Ref<Node> FindReceiver(Ref<Node> node, bool (PointerHandler::*wants)() const) {
    // Begins with the node itself, so a hit on a button's label climbs to the button.
    for (; node; node = node->GetParent()) {
        for (const auto& component : node->GetComponents()) {
            const PointerHandler* handler = AsRunningHandler(*component);
            if (handler && (handler->*wants)()) return node;
        }
    }
    return nullptr;
}

// Calls every running handler on the node, even one that did not want the event. The node is taken
// by value: a handler may change the field it came from, such as `_selected`, without redirecting
// the remaining calls. An empty node is skipped.
template <typename Method, typename Argument>
void Send(const Ref<Node> node, Method method, const Argument& argument) {
    // By index: a handler may add components.
    for (size_t i = 0; node && i < node->GetComponents().size(); ++i) {
        if (PointerHandler* handler = AsRunningHandler(*node->GetComponents()[i])) {
            Log::Guard(typeid(*handler), [&] { (handler->*method)(argument); });
        }
    }
}

bool Covers(const Node& node, Vec2 point) {
    // The world rectangle rejects distant points cheaply. The test in local space then decides,
    // which matters for a rotated node.
    return node.GetWorldRect().Contains(point) && node.GetRect().Contains(node.InverseTransformPoint(Vec3(point, 0)));
}

}  // namespace

EventSystem& EventSystem::Instance() {
    return AppLocal<EventSystem>();
}

Ref<Node> EventSystem::HitTest(Vec2 point) {
    Node* hit = nullptr;
    Canvas::WalkAll([&](const UiComponent& component, const UiState& state) {
        Node& node = component.GetNode();
        if (!state.blocksPointer || !state.clip.Contains(point) || !Covers(node, point)) return;
        // Each later hit replaces the one before, so the last node in the walk wins.
        if (component.TakesPointer(point)) hit = &node;
    });
    return hit;
}

bool EventSystem::IsPointerOverUi(int fingerId) const {
    return std::ranges::any_of(_fingers,
                               [=](const Finger& each) { return each.event.fingerId == fingerId && each.isOverUi; });
}

void EventSystem::SetSelected(Ref<Node> node, const PointerEvent& event) {
    if (node == _selected) return;
    // The new selection is stored before any handler runs, so one that selects the same node again
    // returns at once instead of looping.
    Send(std::exchange(_selected, node), &PointerHandler::OnDeselect, event);
    Send(node, &PointerHandler::OnSelect, event);
}

void EventSystem::Run() {
    // Lifted fingers stay until now so that `IsPointerOverUi` can answer for the whole frame of
    // the lift.
    std::erase_if(_fingers, [](const Finger& finger) { return finger.isLifted; });
    for (const Touch& touch : Input::Touches()) Follow(touch);
    TurnWheel();
    Send(_selected, &PointerHandler::OnUpdateSelected, PointerEvent{.position = Input::PointerPosition()});
}

void EventSystem::Follow(const Touch& touch) {
    // A lifted record is passed over, so an id that is reused in the same frame starts afresh.
    const auto known = std::ranges::find_if(
        _fingers, [&](const Finger& each) { return each.event.fingerId == touch.fingerId && !each.isLifted; });
    Finger& finger = known != _fingers.end() ? *known : _fingers.emplace_back();
    const Vec2 start = touch.phase == TouchPhase::Began ? touch.position : finger.event.pressPosition;
    finger.event = {touch.fingerId, touch.position, touch.deltaPosition, start};

    const Ref<Node> hit = HitTest(touch.position);
    finger.isOverUi = static_cast<bool>(hit);
    // Must come before `Press`, which takes the hovered node as the one to press.
    Hover(finger, FindReceiver(hit, &PointerHandler::WantsPress));
    if (touch.phase == TouchPhase::Began) {
        Press(finger, hit);
    } else if (touch.deltaPosition != Vec2(0)) {
        Drag(finger);
    }
    if (touch.IsLifted()) Lift(finger, touch.phase == TouchPhase::Ended);
}

void EventSystem::Press(Finger& finger, const Ref<Node>& hit) {
    // What one finger holds is not another's to press or drag.
    const auto unlessHeld = [this](const Ref<Node>& node) {
        const auto holds = [&](const Finger& each) { return each.pressed == node || each.dragged == node; };
        return std::ranges::any_of(_fingers, holds) ? nullptr : node;
    };
    // Kept in a local until the drag target is found. Stored sooner, it would make this finger
    // count as a holder, and a node that wants both could not be dragged.
    const Ref<Node> pressed = unlessHeld(finger.hovered);
    finger.dragged = unlessHeld(FindReceiver(hit, &PointerHandler::WantsDrag));
    finger.pressed = pressed;
    // Pressing where nothing wants a press clears the selection.
    SetSelected(finger.hovered, finger.event);
    Send(pressed, &PointerHandler::OnPointerDown, finger.event);
}

void EventSystem::Hover(Finger& finger, const Ref<Node>& node) {
    if (node == finger.hovered) return;
    Send(std::exchange(finger.hovered, node), &PointerHandler::OnPointerExit, finger.event);
    Send(node, &PointerHandler::OnPointerEnter, finger.event);
}

void EventSystem::Drag(Finger& finger) {
    const PointerEvent& event = finger.event;
    if (!finger.dragged) return;
    if (!finger.isDragging) {
        // At a scale of 1.5 the finger must move 21 pixels.
        if (glm::distance(event.position, event.pressPosition) < kDragThreshold * Canvas::GetScaleFactor()) return;
        finger.isDragging = true;
        // When a drag belongs to another node, as with a list around a button, the pressed node is
        // released and gets no click. A node that has both stays pressed.
        if (finger.pressed != finger.dragged) {
            Send(std::exchange(finger.pressed, nullptr), &PointerHandler::OnPointerUp, event);
        }
        Send(finger.dragged, &PointerHandler::OnBeginDrag, event);
    }
    Send(finger.dragged, &PointerHandler::OnDrag, event);
}

void EventSystem::Lift(Finger& finger, bool isClick) {
    finger.isLifted = true;
    const Ref<Node> pressed = std::exchange(finger.pressed, nullptr);
    const Ref<Node> dragged = std::exchange(finger.dragged, nullptr);
    Send(pressed, &PointerHandler::OnPointerUp, finger.event);
    // A finger that slid off the pressed node does not click it, nor does a cancelled touch.
    if (isClick && pressed == finger.hovered) Send(pressed, &PointerHandler::OnPointerClick, finger.event);
    if (finger.isDragging) Send(dragged, &PointerHandler::OnEndDrag, finger.event);
    Hover(finger, nullptr);
}

void EventSystem::TurnWheel() {
    const float notches = Input::WheelDelta();
    const Ref<Node> hit = notches != 0 ? HitTest(Input::PointerPosition()) : nullptr;
    if (!hit) return;
    // Consumed over any UI that takes the pointer, even when no handler there wants the wheel.
    Input::ConsumeWheel();
    Send(FindReceiver(hit, &PointerHandler::WantsWheel), &PointerHandler::OnWheel, notches);
}
