#pragma once

#include "engine/scene/Node.h"

class Painter;

/// What a UI node inherits from its ancestors, and passes on.
struct UiState {
    /// In screen pixels.
    Rect clip;
    float alpha = 1;
    bool grey = false;
    bool blocksPointer = true;
    /// How many units a held control has sunk, and the node of that control.
    float sink = 0;
    const Node* sunken = nullptr;
};

/// Base of the components that take part in drawing and hit-testing a canvas.
class UiComponent : public Component {
public:
    /// Changes the state of this node and its descendants.
    virtual void Affect(UiState&) const {}
    /// Draws in the node's own space, under its children.
    virtual void Paint(Painter&) const {}
    /// Whether a pointer stops here. Asked only for screen points inside the node's rectangle.
    virtual bool TakesPointer(Vec2 /*point*/) const { return false; }
};

/// Calls `visit(component, state)` for every running UI component at or under `node`, from back to front.
template <typename Visit>
void WalkUi(const Node& node, UiState state, Visit&& visit) {
    if (!node.IsActive()) return;
    const auto forEachComponent = [&node](auto&& function) {
        for (const auto& component : node.GetComponents()) {
            const auto* ui = dynamic_cast<const UiComponent*>(component.get());
            if (ui && ui->IsRunning()) function(*ui);
        }
    };
    forEachComponent([&](const UiComponent& ui) { ui.Affect(state); });
    forEachComponent([&](const UiComponent& ui) { visit(ui, state); });
    for (const auto& child : node.GetChildren()) WalkUi(*child, state, visit);
}
