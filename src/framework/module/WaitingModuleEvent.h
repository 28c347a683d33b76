#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/module/ModuleEventManager.h"

inline namespace ZellLib {
inline namespace ZellFrame {

/// Waits until each of a set of events has been sent, in any order, and then sends one of its own. It works once, and
/// only while its owner keeps it.
class WaitingModuleEvent : public Object {
public:
    template <EventStruct Event>
    void AddWaitingEvent() {
        Await(&typeid(Event));
    }

    template <EventStruct Event>
    void StartWaiting(Event completedEvent) {
        _sendCompleted = Callback<>::Unowned([completedEvent] { Dispatch(completedEvent); });
        StartWaiting();
    }
    /// Sends nothing at the end.
    void StartWaiting();

    /// The names of the events still awaited.
    std::vector<std::string> GetEventList() const;

private:
    void Await(EventType type);
    void Receive(const AnyEvent& event);

    std::vector<EventType> _typeList;
    Callback<> _sendCompleted;
    Ref<Node> _go;
};

/// Shows a waiter's progress to whoever inspects the scene.
class WaitingModulePanel : public Component {
public:
    std::vector<std::string> allList;
    std::vector<std::string> waitingList;
};

}  // namespace ZellFrame
}  // namespace ZellLib
