/*
 * Keeps the application's layout members in a list sorted by the depth of their nodes, and
 * arranges them in that order. A member's depth is counted once, when it is added. The functions
 * at the end read layout attributes and resize a node on chosen axes.
 */
#include "engine/ui/LayoutPass.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/assets/Element.h"

void LayoutPass::Add(Member& member, const Node& node) {
    int depth = 0;
    for (Ref<Node> above = node.GetParent(); above; above = above->GetParent()) ++depth;
    auto& entries = AppLocal<LayoutPass>()._entries;
    // A new entry goes after its equals: with depths 3, 2, 2 and 1, another 2 lands just before
    // the 1.
    entries.insert(std::ranges::upper_bound(entries, depth, std::greater(), &Entry::depth), {&member, depth});
}

void LayoutPass::Remove(Member& member) {
    std::erase_if(AppLocal<LayoutPass>()._entries, [&](const Entry& entry) { return entry.member == &member; });
}

void LayoutPass::Run() {
    // An Arrange must not add or remove members, which would invalidate this loop's iterators.
    for (const Entry& entry : AppLocal<LayoutPass>()._entries) entry.member->Arrange();
}

Vec2 ReadAlignment(const Element& element) {
    return element.Choose<Vec2>("align", {{"center", {0.5, 0.5}},
                                          {"left", {0, 0.5}},
                                          {"right", {1, 0.5}},
                                          {"top", {0.5, 1}},
                                          {"bottom", {0.5, 0}},
                                          {"top-left", {0, 1}},
                                          {"top-right", {1, 1}},
                                          {"bottom-left", {0, 0}},
                                          {"bottom-right", {1, 0}}});
}

glm::bvec2 ReadFit(const Element& element) {
    return element.Choose<glm::bvec2>(
        "fit", {{"none", {false, false}}, {"width", {true, false}}, {"height", {false, true}}, {"both", {true, true}}});
}

void FitNode(Node& node, glm::bvec2 axes, Vec2 size) {
    // Takes the new size on the axes that are true and keeps the present one on the others.
    const Vec2 wanted = glm::mix(node.GetSize(), size, axes);
    if (wanted != node.GetSize()) node.SetSize(wanted);
}
