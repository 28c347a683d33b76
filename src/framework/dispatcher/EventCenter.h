#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/dispatcher/MethodListener.h"

class Node;

inline namespace ZellLib {
inline namespace Utils {

struct BaseEvent {
    explicit BaseEvent(std::string type, bool bubbles = false) : Type(std::move(type)), Bubbles(bubbles) {}

    void Reset() { *this = BaseEvent(""); }
    void StopPropagation() { NeedStopPropagation = true; }
    void StopImmediatePropagation() { NeedStopImmediatePropagation = true; }

    std::string Type;
    bool Bubbles;
    Ref<Node> CurrentTarget;
    Ref<Node> Target;
    bool NeedStopImmediatePropagation = false;
    bool NeedStopPropagation = false;
};

/// The plainest dispatcher: one for the whole game, with no priorities and no stopping.
class EventCenter {
public:
    using Listener = MethodListener<BaseEvent>;

    static EventCenter& GetInstance();

    /// Ignores a listener that the type has already.
    void AddEventListener(const std::string& type, Listener listener);
    void RemoveEventListener(const std::string& type, const Listener& listener);
    /// Listeners that are added or removed meanwhile count at once.
    void DispatchEvent(BaseEvent& event);
    void Clear() { _eventHandlers.clear(); }

private:
    std::map<std::string, std::vector<Listener>> _eventHandlers;
};

}  // namespace Utils
}  // namespace ZellLib
