#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

/// Of the toggles under its node, at most one is on.
class ToggleGroup : public Component {
public:
    /// Whether the one that is on may be turned off without turning another on.
    bool allowSwitchOff = false;

protected:
    void Bind(Fields& fields) override;
};

/// A switch. It shows its child named "on" or its child named "off", if it has them.
class Toggle : public Control {
public:
    /// For changes made by code too.
    Signal<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent&) override;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override { ShowState(); }

private:
    void ShowState();

    bool _isOn = false;
};
