/*
 * Finds a spot where a tap really lands on a control, and names it after its view and node.
 * FindReach collects the wanted controls from the canvas, then draws them one by one and puts a
 * random point of each to the event system's hit test. Each gets a single point, so a partly
 * covered control can be missed, and an empty result does not prove that nothing can be tapped.
 */
#include "dev/monkey/Reach.h"

#include <vector>

#include "dev/Driver.h"
#include "dev/monkey/Dice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/EventSystem.h"

namespace {

/// A view lies on a layer, which lies on the canvas.
const Node& GetViewOf(const Node& node) {
    // Climbs until the grandparent holds the canvas. From btnClose in UISetting the grandparent is
    // a layer, so it moves up to UISetting, whose grandparent is the canvas. A node with no
    // grandparent is returned as it is.
    const Ref<Node> parent = node.GetParent();
    const Ref<Node> grandparent = parent ? parent->GetParent() : nullptr;
    return !grandparent || grandparent->FindComponent<Canvas>() ? node : GetViewOf(*parent);
}

}  // namespace

std::optional<Reach> FindReach(Driver& game, Dice& dice, const std::function<bool(const Node&)>& wanted) {
    std::vector<Node*> controls;
    Canvas::WalkAll([&](const UiComponent& component, const UiState&) {
        Node& node = component.GetNode();
        if (dynamic_cast<const Control*>(&component) && (!wanted || wanted(node))) controls.push_back(&node);
    });

    while (!controls.empty()) {
        // Moving the drawn entry to the back makes its removal cheap and keeps it from being drawn
        // again.
        std::swap(dice.Pick(controls), controls.back());
        Node& control = *controls.back();
        controls.pop_back();
        const std::optional<Rect> rect = GetVisibleRect(control);
        if (!rect) continue;
        const Vec2 position = dice.PointIn(*rect);
        const Ref<Node> hit = EventSystem::HitTest(game.FlipVertically(position));
        // Compares controls and not nodes, because the hit may be a label or picture inside the
        // button.
        if (hit && hit->GetComponentInParent<Control>() == control.FindComponent<Control>()) {
            return Reach{GetViewOf(control).GetName() + "/" + control.GetName(), position};
        }
    }
    return std::nullopt;
}
