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
        : _owner(static_cast<Class*>(owner)), _method(static_cast<void (Object::*)(Event&)>(method)) {}

    explicit operator bool() const { return static_cast<bool>(_owner); }
    bool operator==(const MethodListener&) const = default;

    void operator()(Event& event) const {
        if (_owner) (*_owner.*_method)(event);
    }

private:
    Ref<Object> _owner;
    void (Object::*_method)(Event&);
};

}  // namespace Utils
}  // namespace ZellLib
