#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/module/ModuleEventManager.h"

inline namespace ZellLib {
inline namespace ZellFrame {

class Module;

/// The part of a feature that reacts to events. One table names the events it listens to and what each one does:
///
///     EventRoutes StoryProcessor::listenModuleEvents() {
///         return {
///             On(&StoryProcessor::StartStory),                     // takes a const MEvent_StoryStart&
///             On<MEvent_StoryNext>(&StoryProcessor::ShowNextLine),  // takes nothing, or a const AnyEvent&
///             On<MEvent_StorySkip>([this] { _talk.Close(); }),
///         };
///     }
class Processor : public Component {
public:
    struct EventRoute {
        EventType type;
        std::function<void(const AnyEvent&)> handler;
    };
    using EventRoutes = std::vector<EventRoute>;

    /// Joins the module and the bus.
    void RegistModule(Ref<Module> module);

    /// The names of the events listened to, for display.
    std::vector<std::string> eventList;

protected:
    virtual void Init() {}
    virtual EventRoutes listenModuleEvents() { return {}; }
    /// Where every event listened to arrives. Hands it to its route.
    virtual void receivedModuleEvent(const AnyEvent& event);
    void Start() override { Init(); }

    Ref<Module> GetModule() const { return _module; }

    template <EventStruct Event, typename Handler>
    EventRoute On(Handler handler) {
        return {&typeid(Event), [call = Bound(handler)](const AnyEvent& event) {
                    if constexpr (std::invocable<decltype(call)>) {
                        call();
                    } else {
                        call(*event.As<Event>());
                    }
                }};
    }
    template <typename Self, EventStruct Event>
    EventRoute On(void (Self::*handler)(const Event&)) {
        return On<Event>(handler);
    }

private:
    template <typename Handler>
    Handler Bound(Handler handler) {
        return handler;
    }
    template <typename Self, typename Method>
    auto Bound(Method Self::*method) {
        return std::bind_front(method, static_cast<Self*>(this));
    }

    Ref<Module> _module;
    EventRoutes _routes;
};

using EventRoutes = Processor::EventRoutes;

}  // namespace ZellFrame
}  // namespace ZellLib
