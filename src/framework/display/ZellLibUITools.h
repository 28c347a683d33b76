#pragma once

#include <string>
#include <string_view>

#include "framework/display/NodeLookup.h"

class Template;

/// Short cuts for putting UI together in code.
namespace ZellLibUITools {

Ref<Node> CreateChild(std::string name, Ref<Node> parent);
/// With a rectangle of 100 by 100 units.
Ref<Node> CreateUGUIChild(std::string name, Ref<Node> parent);
Ref<Node> CreateChild(const Template& source, Ref<Node> parent);
/// An instance of the template, or of the one at the path; empty when the path has none.
Ref<Node> AddChild(const Template& source, Ref<Node> parent);
Ref<Node> AddChild(std::string_view path, Ref<Node> parent);
/// The node itself, moved.
Ref<Node> AddChild(Ref<Node> child, Ref<Node> parent);
/// Puts the child at the parent's origin, unturned and unscaled.
void SetChildParent(Node& child, Ref<Node> parent);
/// Moves the node to the end of the chain "a/b" under `parent`, creating the links that are missing.
void MoveChildIn(Node& node, std::string_view path, Ref<Node> parent);
/// For everything drawn at or under the node.
void SetLayer(Node& node, int layer);

using NodeLookup::Find;

/// The node's `T`, which is added when it has none.
template <typename T>
Ref<T> GetComponent(const Ref<Node>& node) {
    return NodeLookup::RequireComponent<T>(node);
}
/// The same by exact type. Empty when the node has none and templates cannot name the type.
Ref<Component> GetComponent(const std::type_info& type, Node& node);

/// The pointer in the space of the node's parent. Zero for a root.
Vec2 MouseToLocalPoint(const Node& node);
/// Moves the node so that its rectangle lies inside its parent's.
void ClampInParent(Node& node);

}  // namespace ZellLibUITools
