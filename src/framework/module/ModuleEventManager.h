#pragma once

#include <unordered_map>

#include "engine/core/Signal.h"
#include "framework/module/ModuleEvent.h"

inline namespace ZellLib {
inline namespace ZellFrame {

using ModuleDelegate = Callback<const AnyEvent&>;

/// The event bus. Nothing is queued: handlers run inside the sender's call, in the order in which they were added, and
/// what one of them throws reaches the sender.
class ModuleEventManager {
public:
    static ModuleEventManager& Instance();

    void addEvent(EventType type, ModuleDelegate handler);
    /// Forgets every handler of the type.
    void removeEvent(EventType type);
    void dispatchEvent(const AnyEvent& event);

    /// Hears every event, after the event's own handlers.
    Signal<const AnyEvent&> ReceiveHandler;

private:
    std::unordered_map<EventType, Signal<const AnyEvent&>> _dict;
};

/// Sends an event: `Dispatch(MEvent_StoryStart{.storyID = 3})`.
void Dispatch(const AnyEvent& event);

}  // namespace ZellFrame
}  // namespace ZellLib
