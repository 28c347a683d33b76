/*
 * Runs a node's own listeners first and then hands the same event to the nearest dispatcher above,
 * which repeats this.
 */
#include "framework/dispatcher/MonoEventDispatcher.h"

#include "framework/display/NodeLookup.h"

Ref<MonoEventDispatcher> MonoEventDispatcher::Get(Node& node) {
    return NodeLookup::RequireComponent<MonoEventDispatcher>(&node);
}

void MonoEventDispatcher::DispatchEvent(ASEvent& event) {
    EventDispatcherImpl::DispatchEvent(event);
    const Ref<Node> parent = GetNode().GetParent();
    // Checked after the listeners have run, since they may set needStopPropagation.
    if (!parent || !event.bubbles() || event.needStopPropagation) return;
    if (const auto above = parent->GetComponentInParent<MonoEventDispatcher>()) above->DispatchEvent(event);
}
