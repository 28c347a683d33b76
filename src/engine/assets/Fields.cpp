/*
 * Finds the node that a component's field refers to, by the field's name or by the path in an
 * attribute of that name. An empty path gives null, while a path that leads nowhere is a fault of
 * the element.
 */
#include "engine/assets/Fields.h"

#include <fmt/core.h>

#include "engine/scene/Scene.h"

std::string_view Fields::TakeName(std::string_view& names) {
    // Skips what separates the names: ", _speed" gives "speed".
    names.remove_prefix(names.find_first_not_of(", _"));
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(name.size());
    return name;
}

Node* Fields::FindNode(std::string_view name) const {
    const std::string* given = _element.Find(name);
    const std::string_view path = given ? *given : name;
    if (path.empty()) return nullptr;
    if (path == ".") return &_node;
    const Ref<Node> node = path.starts_with('/') ? Scene::Current().GetTop().Find(path.substr(1)) : _node.Find(path);
    if (!node) _element.Fail(fmt::format("no node \"{}\" for the field {}", path, name));
    return node.Get();
}

void Fields::FailLacking(const Node& node, std::string_view name, const std::type_info& type) const {
    _element.Fail(fmt::format("the field {} needs a {} on the node \"{}\"", name, ShortTypeName(type), node.GetName()));
}
