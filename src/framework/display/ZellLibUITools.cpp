/*
 * Builds and rearranges node trees for UI code. The AddChild overloads that start from a template
 * end in CreateChild, which instantiates it, while the one that takes a node only changes that
 * node's parent. The other functions mostly work on existing nodes, moving them, finding or adding
 * components by run-time type, and clamping them in their parent's space.
 */
#include "framework/display/ZellLibUITools.h"

#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "framework/util/Split.h"

Ref<Node> ZellLibUITools::CreateChild(std::string name, Ref<Node> parent) {
    return Node::Create(std::move(name), std::move(parent));
}

Ref<Node> ZellLibUITools::CreateUGUIChild(std::string name, Ref<Node> parent) {
    constexpr Vec2 kDefaultSize{100, 100};
    Ref<Node> child = CreateChild(std::move(name), std::move(parent));
    child->SetSize(kDefaultSize);
    return child;
}

Ref<Node> ZellLibUITools::CreateChild(const Template& source, Ref<Node> parent) {
    return source.Instantiate(std::move(parent));
}

Ref<Node> ZellLibUITools::AddChild(const Template& source, Ref<Node> parent) {
    return CreateChild(source, std::move(parent));
}

Ref<Node> ZellLibUITools::AddChild(std::string_view path, Ref<Node> parent) {
    const auto* source = Resources::Load<Template>(path);
    return source ? CreateChild(*source, std::move(parent)) : nullptr;
}

Ref<Node> ZellLibUITools::AddChild(Ref<Node> child, Ref<Node> parent) {
    child->SetParent(std::move(parent));
    return child;
}

void ZellLibUITools::SetChildParent(Node& child, Ref<Node> parent) {
    child.SetParent(std::move(parent));
    child.SetPose({});
    child.SetLocalPosition(Vec3(0));
}

void ZellLibUITools::MoveChildIn(Node& node, std::string_view path, Ref<Node> parent) {
    for (const std::string& name : Split(path, "/")) {
        // Searches directly under the previous link. For "a/b" with only "a" present, "b" is
        // created under "a" and the node ends up in "b".
        const Ref<Node> link = DisplayUtils::GetChildAtPath(*parent, name);
        parent = link ? link : CreateChild(name, parent);
    }
    node.SetParent(parent);
}

void ZellLibUITools::SetLayer(Node& node, int layer) {
    // Reaches only the renderers that exist now.
    for (const auto& renderer : node.GetComponentsInChildren<MeshRenderer>()) renderer->SetLayer(layer);
}

Ref<Component> ZellLibUITools::GetComponent(const std::type_info& type, Node& node) {
    for (const auto& owned : node.GetComponents()) {
        // Compares the dynamic type, so a component of a derived class is no match.
        if (Component& component = *owned; typeid(component) == type) return &component;
    }
    const ComponentRegistry::Factory factory = ComponentRegistry::Find(ShortTypeName(type));
    return factory ? node.AddComponent(factory()) : nullptr;
}

Vec2 ZellLibUITools::MouseToLocalPoint(const Node& node) {
    const Ref<Node> parent = node.GetParent();
    return parent ? Vec2(parent->InverseTransformPoint(Vec3(Input::PointerPosition(), 0))) : Vec2(0);
}

void ZellLibUITools::ClampInParent(Node& node) {
    const Rect outer = node.GetParent()->GetRect();
    const Rect own = node.GetRect();
    const Vec3 position = node.GetLocalPosition();
    // A parent from 0 to 100 and a node from -10 to 10 allow positions from 10 to 90. The lower
    // bound is applied last, so a node larger than its parent lines up with the parent's minimum
    // edge.
    const Vec2 inside = glm::max(glm::min(Vec2(position), outer.max - own.max), outer.min - own.min);
    node.SetLocalPosition(Vec3(inside, position.z));
}
