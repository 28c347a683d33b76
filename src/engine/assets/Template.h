#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Element.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"

/// A view, model, effect or scene: a tree of nodes and components to make copies of. See docs/templates.md.
class Template : public Resource {
public:
    static constexpr std::array kExtensions{".xml"};

    explicit Template(const ResourceFile& file);

    /// Throws `MarkupError`, and leaves nothing behind, when a component cannot be bound.
    Ref<Node> Instantiate(Ref<Node> parent = nullptr) const;
    /// The `T` of the new root. Throws when it has none.
    template <typename T>
    Ref<T> Instantiate(Ref<Node> parent = nullptr) const {
        const Ref<Node> root = Instantiate(std::move(parent));
        T* component = root->FindComponent<T>();
        if (!component) FailLacking(*root, typeid(T));
        return component;
    }

private:
    struct Blueprint {
        std::string name;
        bool active = true;
        Pose pose;
        Layout layout;
        std::vector<std::pair<ComponentRegistry::Factory, const Element*>> components;
        std::vector<Blueprint> children;
    };
    using Made = std::vector<std::pair<Component*, const Element*>>;

    static Blueprint Compile(const Element& element);
    static Ref<Node> Build(const Blueprint& blueprint, Ref<Node> parent, Made& made);
    [[noreturn]] void FailLacking(Node& root, const std::type_info& type) const;

    Element _source;
    Blueprint _root;
    mutable bool _checked = false;
};

/// Throws when there is no such template.
inline Ref<Node> Instantiate(std::string_view path, Ref<Node> parent = nullptr) {
    return Resources::Require<Template>(path).Instantiate(std::move(parent));
}

template <typename T>
Ref<T> Instantiate(std::string_view path, Ref<Node> parent = nullptr) {
    return Resources::Require<Template>(path).Instantiate<T>(std::move(parent));
}
