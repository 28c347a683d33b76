/*
 * Passes a pointer event to callbacks that take only a node, by keeping the event's address in
 * per-application state for the length of the call.
 */
#include "framework/display/EventTriggerComponent.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"

template class ComponentType<EventTriggerComponent>;

namespace {

struct Delivery {
    const PointerEvent* event = nullptr;
};

}  // namespace

const PointerEvent* EventTriggerComponent::eventData() {
    return AppLocal<Delivery>().event;
}

void EventTriggerComponent::Deliver(const CallBack::FunNode& callback, const PointerEvent& event) {
    AppLocal<Delivery>().event = &event;
    Log::Guard(typeid(*this), [&] { callback(&GetNode()); });
    // Cleared because the event is only borrowed from the caller.
    AppLocal<Delivery>().event = nullptr;
}
