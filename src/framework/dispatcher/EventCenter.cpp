#include "framework/dispatcher/EventCenter.h"

#include <algorithm>

#include "engine/Application.h"

EventCenter& EventCenter::GetInstance() {
    return AppLocal<EventCenter>();
}

void EventCenter::AddEventListener(const std::string& type, Listener listener) {
    auto& list = _eventHandlers[type];
    if (std::ranges::find(list, listener) == list.end()) list.push_back(std::move(listener));
}

void EventCenter::RemoveEventListener(const std::string& type, const Listener& listener) {
    std::erase(_eventHandlers[type], listener);
}

void EventCenter::DispatchEvent(BaseEvent& event) {
    const std::string type = event.Type;
    // Looked up afresh at each step: a listener may change the list, or clear them all.
    for (size_t i = 0; i < _eventHandlers[type].size(); ++i) {
        const Listener listener = _eventHandlers[type][i];
        listener(event);
    }
}
