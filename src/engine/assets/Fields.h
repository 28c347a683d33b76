#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/Element.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"

/// What a template gives to one component, in `Component::Bind`.
class Fields {
public:
    Fields(const Element& element, Node& node) : _element(element), _node(node) {}

    /// For choices, and for components that hold elements of their own.
    const Element& GetElement() const { return _element; }

    /// A value comes from the attribute of that name, and keeps its default when there is none.
    template <typename T>
    void Bind(std::string_view name, T& value) const {
        _element.Read(name, value);
    }

    /// A handle is bound to the shallowest descendant of that name, or to its `T`. An attribute of that name gives
    /// another path: "a/b", "." for the component's own node, "/a" from the top of the scene, "" for none.
    template <typename T>
    void Bind(std::string_view name, Ref<T>& handle) const {
        Node* node = FindNode(name);
        handle = node ? Take<T>(*node, name) : nullptr;
    }

    /// A list is bound to the children of the node that a handle would be bound to.
    template <typename T>
    void Bind(std::string_view name, std::vector<Ref<T>>& handles) const {
        handles.clear();
        if (const Node* node = FindNode(name)) {
            for (const auto& child : node->GetChildren()) handles.push_back(Take<T>(*child, name));
        }
    }

    /// See `BIND_FIELDS`.
    template <typename... T>
    void BindAll(std::string_view names, T&... values) const {
        (Bind(TakeName(names), values), ...);
    }

private:
    static std::string_view TakeName(std::string_view& names);
    Node* FindNode(std::string_view name) const;
    [[noreturn]] void FailLacking(const Node& node, std::string_view name, const std::type_info& type) const;

    template <typename T>
    Ref<T> Take(Node& node, std::string_view name) const {
        if constexpr (std::is_same_v<T, Node>) {
            return &node;
        } else {
            T* component = node.FindComponent<T>();
            if (!component) FailLacking(node, name, typeid(T));
            return component;
        }
    }

    const Element& _element;
    Node& _node;
};

/// Binds members by their own names, less a leading underscore: `BIND_FIELDS(fields, btnBook, txtMoney, _speed)`.
#define BIND_FIELDS(fields, ...) (fields).BindAll(#__VA_ARGS__, __VA_ARGS__)
