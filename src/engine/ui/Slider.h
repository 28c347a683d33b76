#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

/// A value from 0 to 1, shown by how much of its parent the node "fill" covers. With a "handle" the player can drag it;
/// without one it is a progress bar.
class Slider : public Control {
public:
    Slider() { _sink = 0; }

    /// For changes made by code too.
    Signal<float> onValueChanged;

    float GetValue() const { return _value; }
    /// Clamps it. Not a number counts as 0.
    void SetValue(float value);

    bool TakesPointer(Vec2) const override { return WantsPress(); }
    bool WantsPress() const override { return static_cast<bool>(_handle); }
    bool WantsDrag() const override { return WantsPress(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override { ShowValue(); }

private:
    void ShowValue();

    Ref<Node> _fill;
    Ref<Node> _handle;
    float _value = 0;
};
