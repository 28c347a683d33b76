#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/dispatcher/ASEvent.h"
#include "framework/dispatcher/MethodListener.h"

inline namespace ZellLib {
inline namespace Utils {
inline namespace ASEvents {

using EventListener = MethodListener<ASEvent>;

class IEventDispatcher {
public:
    virtual ~IEventDispatcher() = default;

    /// Higher priorities are called first. Adding a listener again only changes its priority.
    virtual void AddEventListener(const std::string& eventType, EventListener listener, int priority) = 0;
    /// Calls the listeners that there are when it begins.
    virtual void DispatchEvent(ASEvent& event) = 0;
    virtual bool HasEventListener(const std::string& eventType) const = 0;
    virtual void RemoveEventListener(const std::string& eventType, const EventListener& listener) = 0;
};

struct EventListenerInfo {
    /// Negative when this one is called first.
    int CompareTo(const EventListenerInfo& other) const { return other.priority - priority; }

    EventListener listener;
    int priority = 0;
};

/// The listener lists, for a class that dispatches events in its own name.
class EventDispatcherImpl : public IEventDispatcher {
public:
    explicit EventDispatcherImpl(Ref<Object> sender) : _sender(std::move(sender)) {}

    void AddEventListener(const std::string& eventType, EventListener listener, int priority) override;
    void DispatchEvent(ASEvent& event) override;
    bool HasEventListener(const std::string& eventType) const override;
    void RemoveEventListener(const std::string& eventType, const EventListener& listener) override;

private:
    Ref<Object> _sender;
    std::map<std::string, std::vector<EventListenerInfo>> _mapEvents;
};

/// A dispatcher that stands alone. Given no sender, it is its own.
class EventDispatcher : public Object, public EventDispatcherImpl {
public:
    explicit EventDispatcher(const Ref<Object>& sender = nullptr)
        : EventDispatcherImpl(sender ? sender : Ref<Object>(this)) {}
};

}  // namespace ASEvents
}  // namespace Utils
}  // namespace ZellLib
