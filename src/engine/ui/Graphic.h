#pragma once

#include "engine/anim/Animatable.h"
#include "engine/ui/UiComponent.h"

/// Something drawn in a node's rectangle. A graphic with a mesh of its own overrides `Paint`, and one that filters the
/// pointer `TakesPointer`.
class Graphic : public UiComponent, public Animatable {
public:
    Color color;
    /// Drawn without its hues.
    bool grey = false;
    bool takesPointer = false;

    bool TakesPointer(Vec2) const override { return takesPointer; }
    bool Animate(AnimatedProperty property, Vec4 value) override;

protected:
    void Bind(Fields& fields) override;
};
