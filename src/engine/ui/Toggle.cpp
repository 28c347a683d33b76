/*
 * Switches a control on or off and keeps a group to one choice. A click goes through SetOn, which
 * updates its own state and children first, then turns off the others in the group above it, and
 * sends its own signal last.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/Fields.h"

template class ComponentType<Toggle>;
template class ComponentType<ToggleGroup>;

void ToggleGroup::Bind(Fields& fields) {
    BIND_FIELDS(fields, allowSwitchOff);
}

void Toggle::SetOn(bool on) {
    if (on == _isOn) return;
    const Ref<ToggleGroup> group = GetNode().GetComponentInParent<ToggleGroup>();
    if (group && !on && !group->allowSwitchOff) return;
    _isOn = on;
    ShowState();
    if (group && on) {
        for (const Ref<Toggle>& other : group->GetNode().GetComponentsInChildren<Toggle>()) {
            // The others are cleared directly, since SetOn would refuse to turn them off when
            // allowSwitchOff is false.
            if (other == this || !std::exchange(other->_isOn, false)) continue;
            other->ShowState();
            other->onValueChanged(false);
        }
    }
    onValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (interactable) SetOn(!_isOn);
}

void Toggle::Bind(Fields& fields) {
    Control::Bind(fields);
    BIND_FIELDS(fields, _isOn);
}

void Toggle::ShowState() {
    for (const auto& child : GetNode().GetChildren()) {
        if (child->GetName() == "on") child->SetActive(_isOn);
        if (child->GetName() == "off") child->SetActive(!_isOn);
    }
}
