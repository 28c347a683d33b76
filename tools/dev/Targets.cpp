/*
 * Translates between nodes on the screen and the text that names them. FindTarget goes from text
 * to node, and NameTarget, which ListScreen uses, goes the other way and tests its paths with the
 * same search, so both must keep the same order and the same choice among equal names. Everything
 * rests on GetVisibleRect, which decides whether a node can be seen and where. The scene is
 * searched afresh on each call, and nothing is kept between calls.
 */
#include "dev/Targets.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/assets/Values.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace {

/// The game's views and cells are all named so, and nothing of the engine is.
constexpr std::string_view kViewPrefix = "UI";

// Recurses to the root first, so that the effects are applied from the outermost node inwards,
// starting with the whole canvas as the clip.
UiState GetUiState(const Node& node) {
    const Ref<Node> parent = node.GetParent();
    UiState state = parent ? GetUiState(*parent) : UiState{Canvas::GetPixelRect()};
    for (const auto& component : node.GetComponents()) {
        const auto* ui = dynamic_cast<const UiComponent*>(component.get());
        if (ui && ui->IsRunning()) ui->Affect(state);
    }
    return state;
}

bool IsShown(const Node& node) {
    return node.IsActive() && !node.IsBeingDestroyed();
}

/// In drawing order.
template <typename Predicate>
std::vector<Node*> FindVisible(Node& root, Predicate matches) {
    // The walk is answered with IsShown alone. A node that does not match or has no visible
    // rectangle may still have children that do.
    std::vector<Node*> found;
    root.Walk([&](Node& node) {
        if (IsShown(node) && matches(node) && GetVisibleRect(node)) found.push_back(&node);
        return IsShown(node);
    });
    return found;
}

std::vector<Node*> FindHolders(Scene& scene, std::string_view component) {
    // Types are compared by their mangled names first, because this runs in every frame of a wait.
    const auto isNamed = [&](const auto& each) {
        // The substring test lets "UIBuildingBook" pass for a UIBuildingBookCell too; the exact
        // comparison of the short name then rules that out.
        const std::type_info& type = typeid(*each);
        return std::string_view(type.name()).find(component) != component.npos && ShortTypeName(type) == component;
    };
    return FindVisible(scene.GetTop(), [&](Node& node) { return std::ranges::any_of(node.GetComponents(), isNamed); });
}

// Expects visible nodes, since it reads their rectangles unchecked. Rounding keeps a row together:
// corners at y 99.8 and 100.2 both count as 100, so x decides between them. Nodes with equal
// corners stay in drawing order.
void SortInReadingOrder(std::vector<Node*>& nodes) {
    std::ranges::stable_sort(nodes, {}, [](Node* node) {
        const Vec2 corner = glm::round(GetVisibleRect(*node)->min);
        return std::pair(corner.y, corner.x);
    });
}

int GetDepth(const Node& node) {
    return node.GetParent() ? 1 + GetDepth(*node.GetParent()) : 0;
}

// Each name may lie at any depth below the one before it. Among several matches the shallowest
// wins, and the first in drawing order among equally shallow ones.
Node* FindDescendant(Node& ancestor, std::string_view path) {
    Node* node = &ancestor;
    for (const std::string_view name : SplitList(path, '/')) {
        const auto found = FindVisible(*node, [&](Node& each) { return &each != node && each.GetName() == name; });
        if (found.empty()) return nullptr;
        node = *std::ranges::min_element(found, {}, [](Node* each) { return GetDepth(*each); });
    }
    return node;
}

/// A path that leads from `view` to `node`, if a short one does. It is empty for the view itself.
std::optional<std::string> FindPath(Node& view, Node& node) {
    std::string path;
    // Grows the path from the node's own name outwards until FindDescendant leads back to this
    // very node. If ".btnUnlock" finds another button, the next try puts the name of the parent in
    // front. `node` must be `view` or lie below it, or the climb would run past the root.
    for (Ref<Node> step = &node; step != &view; step = step->GetParent()) {
        if (step->GetName().empty()) continue;
        path.insert(0, step->GetName() + (path.empty() ? "" : "/"));
        if (FindDescendant(view, path) == &node) return "." + path;
    }
    return &view == &node ? std::optional<std::string>("") : std::nullopt;
}

/// By the nearest view around it if possible, and otherwise by its position.
std::string NameTarget(Scene& scene, Node& node) {
    for (Ref<Node> view = &node; view; view = view->GetParent()) {
        for (const auto& component : view->GetComponents()) {
            const std::string type = ShortTypeName(typeid(*component));
            const auto path = type.starts_with(kViewPrefix) ? FindPath(*view, node) : std::nullopt;
            if (!path) continue;
            std::vector<Node*> holders = FindHolders(scene, type);
            SortInReadingOrder(holders);
            const auto place = std::ranges::find(holders, view.Get());
            // The view itself can be invisible although the node in it is not. It cannot be found
            // by name then, so the search goes on outwards.
            if (place == holders.end()) continue;
            // The index counts in reading order, as FindTarget does. It is left out only for a
            // single holder, because a bare name means the topmost one.
            return holders.size() == 1 ? type + *path : fmt::format("{}[{}]{}", type, place - holders.begin(), *path);
        }
    }
    const Vec2 centre = GetVisibleRect(node)->Center();
    return fmt::format("{:.0f},{:.0f}", centre.x, centre.y);
}

template <typename T>
T* FindRunning(const Node& node) {
    T* component = node.FindComponent<T>();
    return component && component->IsRunning() ? component : nullptr;
}

}  // namespace

std::optional<Vec2> ParsePosition(std::string_view text) {
    Vec2 position;
    char extra = 0;
    // The third conversion catches trailing text: "360,640" fills two fields and passes,
    // "360,640x" fills three and is refused.
    if (std::sscanf(std::string(text).c_str(), "%f,%f %c", &position.x, &position.y, &extra) != 2) return std::nullopt;
    // "%f" also reads "inf" and "nan"; either one makes the sum not finite.
    return std::isfinite(position.x + position.y) ? std::optional(position) : std::nullopt;
}

Ref<Node> FindTarget(Scene& scene, std::string_view target) {
    const size_t dot = std::min(target.find('.'), target.size());
    // A bracket counts only before the first dot. In "UIBuildingBookCell[2].btnUnlock" the bracket
    // is at 18 and the dot at 21, so the index is the 1 character from 19.
    const size_t bracket = std::min(target.find('['), dot);
    const std::string_view component = target.substr(0, bracket);
    if (!ComponentRegistry::Find(component)) {
        throw std::invalid_argument(fmt::format("there is no component \"{}\"", component));
    }

    std::vector<Node*> holders = FindHolders(scene, component);
    // The last in drawing order is the topmost. Without holders this wraps to the largest size_t,
    // and a negative index below does much the same, so that the range check returns null for
    // both.
    size_t index = holders.size() - 1;
    if (bracket < dot) {
        if (target[dot - 1] != ']') throw std::invalid_argument(fmt::format("\"{}\" lacks its \"]\"", target));
        int position = 0;
        ParseValue(target.substr(bracket + 1, dot - bracket - 2), position);
        index = position;
        SortInReadingOrder(holders);
    }
    if (index >= holders.size()) return nullptr;
    return dot == target.size() ? holders[index] : FindDescendant(*holders[index], target.substr(dot + 1));
}

std::optional<Rect> GetVisibleRect(Node& node) {
    if (!node.IsActiveInHierarchy()) return std::nullopt;
    Rect rect;
    if (node.GetComponentInParent<Canvas>()) {
        const UiState state = GetUiState(node);
        // A zero x or y axis in the matrix means that the node is scaled to nothing in that
        // direction.
        const bool isScaledAway = node.GetWorldMatrix()[0] == Vec4(0) || node.GetWorldMatrix()[1] == Vec4(0);
        if (state.alpha <= 0 || isScaledAway) return std::nullopt;
        const Rect whole = node.GetWorldRect();
        rect = whole.Intersection(state.clip);
        // A node without a size, which only holds others, is visible where its pivot is.
        if (whole.IsEmpty() ? glm::any(glm::lessThan(rect.max, rect.min)) : rect.IsEmpty()) return std::nullopt;
    } else {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return std::nullopt;
        rect.min = rect.max = camera->WorldToScreenPoint(node.GetPosition());
        if (!Canvas::GetPixelRect().Contains(rect.min)) return std::nullopt;
    }
    const float height = Application::Current().GetScreenSize().y;
    // Turns y around, which also swaps the edges: on a screen 1280 high, 100 to 300 from the
    // bottom becomes 980 to 1180 from the top.
    return Rect{{rect.min.x, height - rect.max.y}, {rect.max.x, height - rect.min.y}};
}

std::optional<std::string> ReadLabel(Node& node) {
    const std::vector<Node*> labels = FindVisible(node, FindRunning<Text>);
    if (labels.empty()) return std::nullopt;
    return labels.front()->FindComponent<Text>()->GetText();
}

std::vector<ScreenItem> ListScreen(Scene& scene) {
    const auto isItem = [](Node& node) { return FindRunning<Control>(node) || FindRunning<Text>(node); };
    std::vector<ScreenItem> items;
    for (Node* node : FindVisible(scene.GetTop(), isItem)) {
        // A label inside a control is only as enabled as that control; one outside any control
        // counts as enabled.
        const Ref<Control> control = node->GetComponentInParent<Control>();
        items.push_back({NameTarget(scene, *node), ReadLabel(*node).value_or(""), *GetVisibleRect(*node),
                         !control || control->interactable, FindRunning<Control>(*node) != nullptr, node});
    }
    return items;
}
