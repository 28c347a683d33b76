#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Node.h"
#include "framework/display/DisplayUtils.h"

inline namespace ZellLib {
inline namespace Utils {

/// Searches that take an empty node, and then find nothing.
namespace NodeLookup {

inline Ref<Node> Find(const Ref<Node>& start, std::string_view name) {
    return start ? DisplayUtils::GetChildByName(*start, name) : nullptr;
}

/// The node at the relative path `child` under the one named `name`.
inline Ref<Node> Find(const Ref<Node>& start, std::string_view name, std::string_view child) {
    const Ref<Node> found = Find(start, name);
    return found ? DisplayUtils::GetChildAtPath(*found, child) : nullptr;
}

/// A new child with a new `T`.
template <typename T>
Ref<T> CreateChild(Ref<Node> parent, std::string name = FullTypeName<T>()) {
    return Node::Create(std::move(name), std::move(parent))->template AddComponent<T>();
}

/// The node's `T`, which is added when it has none.
template <typename T>
Ref<T> RequireComponent(const Ref<Node>& node) {
    if (!node) return nullptr;
    const Ref<T> component = node->GetComponent<T>();
    return component ? component : node->AddComponent<T>();
}

}  // namespace NodeLookup

}  // namespace Utils
}  // namespace ZellLib
