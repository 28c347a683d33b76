#pragma once

#include "engine/anim/Animatable.h"
#include "engine/ui/UiComponent.h"

/// Fades a node with all under it, or lets the pointer through them.
class CanvasGroup : public UiComponent, public Animatable {
public:
    float alpha = 1;
    bool blocksPointer = true;

    void Affect(UiState& state) const override;
    bool Animate(AnimatedProperty property, Vec4 value) override;

protected:
    void Bind(Fields& fields) override;
};
