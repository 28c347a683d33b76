/*
 * Keeps a list of listeners per event type, sorted when one is added so that dispatching just
 * walks it. Listeners whose owner is gone do nothing when called and stay listed until the next
 * addition to the same type, which is why HasEventListener tests the owners too.
 */
#include "framework/dispatcher/EventDispatcher.h"

#include <algorithm>

void EventDispatcherImpl::AddEventListener(const std::string& eventType, EventListener listener, int priority) {
    auto& list = _mapEvents[eventType];
    std::erase_if(list, [](const EventListenerInfo& info) { return !info.listener; });
    if (const auto known = std::ranges::find(list, listener, &EventListenerInfo::listener); known != list.end()) {
        known->priority = priority;
    } else {
        list.push_back({std::move(listener), priority});
    }
    // Being stable, the sort leaves listeners of equal priority in the order they had. Priority 5
    // against 0 compares as 0 - 5 = -5 and so comes first.
    std::ranges::stable_sort(list, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
}

void EventDispatcherImpl::DispatchEvent(ASEvent& event) {
    // Set only once, so an event passed on by another dispatcher still names its first sender.
    // Both senders are set before the early return, even when nobody listens here.
    if (!event.sender()) event.SetSender(_sender);
    event.SetCurrSender(_sender);
    const auto list = _mapEvents.find(event.type());
    if (list == _mapEvents.end()) return;

    // A copy, because listeners add and remove listeners.
    for (const EventListenerInfo& info : std::vector(list->second)) {
        info.listener(event);
        if (event.needStopImmediatePropagation) break;
    }
}

bool EventDispatcherImpl::HasEventListener(const std::string& eventType) const {
    const auto list = _mapEvents.find(eventType);
    return list != _mapEvents.end() &&
           std::ranges::any_of(list->second, [](const auto& info) { return static_cast<bool>(info.listener); });
}

void EventDispatcherImpl::RemoveEventListener(const std::string& eventType, const EventListener& listener) {
    const auto list = _mapEvents.find(eventType);
    if (list == _mapEvents.end()) return;
    std::erase_if(list->second, [&](const EventListenerInfo& info) { return info.listener == listener; });
    // Drops the empty list from the map. A dispatch in progress is not affected, as it walks a
    // copy.
    if (list->second.empty()) _mapEvents.erase(list);
}
