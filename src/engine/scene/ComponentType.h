#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

/// The components that templates can name.
namespace ComponentRegistry {

using Factory = std::unique_ptr<Component> (*)();

bool Add(std::string name, Factory factory);
/// Null for an unknown name.
Factory Find(std::string_view name);

}  // namespace ComponentRegistry

/// `template class ComponentType<UIHUD>;` in a component's source file lets templates use `<UIHUD/>`.
template <typename T>
class ComponentType {
    static std::unique_ptr<Component> Make() { return std::make_unique<T>(); }

    static inline const bool _registered = ComponentRegistry::Add(ShortTypeName(typeid(T)), &Make);
};
