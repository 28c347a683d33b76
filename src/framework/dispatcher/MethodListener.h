#pragma once

#include "engine/core/Object.h"

inline namespace ZellLib {
inline namespace Utils {

/// A method and the object to call it on: `{this, &Step::OnDialogOpened}`. Unlike a `Callback` it can be compared, and
/// so be removed by naming it again. It does nothing once the object is gone.
template <typename Event>
class MethodListener {
public:
    template <typename Owner, std::derived_from<Object> Class>
    MethodListener(Owner* owner, void (Class::*method)(Event&))
        : _owner(static_cast<Class*>(owner)), _method(static_cast<Method>(method)), _call(&Call<Class>) {}

    explicit operator bool() const { return static_cast<bool>(_owner); }
    bool operator==(const MethodListener& other) const { return _owner == other._owner && _method == other._method; }

    void operator()(Event& event) const {
        if (_owner) _call(*_owner, _method, event);
    }

private:
    using Method = void (Object::*)(Event&);

    /// Calls through the method's own class, of which `Object` need not be the first base.
    template <typename Class>
    static void Call(Object& owner, Method method, Event& event) {
        (static_cast<Class&>(owner).*static_cast<void (Class::*)(Event&)>(method))(event);
    }

    Ref<Object> _owner;
    Method _method;
    void (*_call)(Object&, Method, Event&);
};

}  // namespace Utils
}  // namespace ZellLib
