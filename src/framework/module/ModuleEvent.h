#pragma once

#include <concepts>
#include <string>
#include <typeinfo>

#include "engine/core/TypeName.h"

inline namespace ZellLib {
inline namespace ZellFrame {

/// Base of every `MEvent_` struct. It is empty and has nothing virtual, so that an event stays an aggregate and is
/// made in one expression: `MEvent_StoryStart{.storyID = 3}`. What an event points at is only borrowed.
struct ModuleEvent {};

template <typename T>
concept EventStruct = std::derived_from<T, ModuleEvent> && !std::same_as<T, ModuleEvent>;

/// The key of an event's exact class.
using EventType = const std::type_info*;

/// An event of any class, on its way through the bus. Valid only during the call that receives it.
class AnyEvent {
public:
    template <EventStruct Event>
    AnyEvent(const Event& event) : _event(&event), _type(&typeid(Event)) {}

    EventType GetType() const { return _type; }
    /// The name of the event's class: "MEvent_GameSave".
    std::string ToString() const { return ShortTypeName(*_type); }

    template <EventStruct Event>
    bool Is() const {
        return _type == &typeid(Event);
    }
    /// Null when the event is of another class.
    template <EventStruct Event>
    const Event* As() const {
        return Is<Event>() ? static_cast<const Event*>(_event) : nullptr;
    }

private:
    const ModuleEvent* _event;
    EventType _type;
};

}  // namespace ZellFrame
}  // namespace ZellLib
