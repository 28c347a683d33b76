#pragma once

#include "engine/scene/Component.h"
#include "framework/dispatcher/EventDispatcher.h"

inline namespace ZellLib {
inline namespace Utils {
inline namespace ASEvents {

/// A node's dispatcher. An event that bubbles goes on to the dispatchers of the node's ancestors.
class MonoEventDispatcher : public Component, public EventDispatcherImpl {
public:
    MonoEventDispatcher() : EventDispatcherImpl(this) {}

    /// Adds one when the node has none.
    static Ref<MonoEventDispatcher> Get(Node& node);

    void DispatchEvent(ASEvent& event) override;
};

}  // namespace ASEvents
}  // namespace Utils
}  // namespace ZellLib
