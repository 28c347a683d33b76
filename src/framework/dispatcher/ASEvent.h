#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

inline namespace ZellLib {
inline namespace Utils {
inline namespace ASEvents {

/// An event named by a string, for an `EventDispatcher`.
class ASEvent {
public:
    explicit ASEvent(std::string type, bool bubbles = false) : _type(std::move(type)), _bubbles(bubbles) {}
    virtual ~ASEvent() = default;

    /// An event of the same type and nothing else.
    virtual std::unique_ptr<ASEvent> clone() const { return std::make_unique<ASEvent>(_type); }

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    /// Who dispatched it first, and who is dispatching it now.
    Ref<Object> sender() const { return _sender; }
    Ref<Object> currSender() const { return _currSender; }
    void SetSender(Ref<Object> sender) { _sender = std::move(sender); }
    void SetCurrSender(Ref<Object> sender) { _currSender = std::move(sender); }

    /// Whatever the sender wants to pass along.
    Ref<Object> data;
    /// Set by a listener, so that no later one is called.
    bool needStopImmediatePropagation = false;
    /// Set by a listener, so that the event bubbles no further.
    bool needStopPropagation = false;

private:
    std::string _type;
    bool _bubbles;
    Ref<Object> _sender;
    Ref<Object> _currSender;
};

}  // namespace ASEvents
}  // namespace Utils
}  // namespace ZellLib
