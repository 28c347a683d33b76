/*
 * Turns changes of one boolean parameter into Play calls on the Animation of the same node.
 */
#include "engine/anim/Animator.h"

#include <fmt/core.h>

#include "engine/anim/Animation.h"
#include "engine/assets/Fields.h"

template class ComponentType<Animator>;

void Animator::Bind(Fields& fields) {
    BIND_FIELDS(fields, _parameter, _whenTrue, _whenFalse);
}

void Animator::SetBool(std::string_view parameter, bool value) {
    if (parameter != _parameter) throw std::runtime_error(fmt::format("the animator has no parameter {}", parameter));
    // A first call with false plays nothing, because _value is false already.
    if (std::exchange(_value, value) != value)
        GetNode().GetComponent<Animation>()->Play(value ? _whenTrue : _whenFalse);
}
