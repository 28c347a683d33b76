/*
 * Maps component names to factories, so that components can be made from text.
 */
#include "engine/scene/ComponentType.h"

#include <map>

namespace ComponentRegistry {
namespace {

auto& Factories() {
    // Built on first use, because Add runs from static initializers in other source files, whose
    // order is not fixed.
    static std::map<std::string, Factory, std::less<>> factories;
    return factories;
}

}  // namespace

bool Add(std::string name, Factory factory) {
    // A name that is already taken keeps its first factory, and the result is false.
    return Factories().emplace(std::move(name), factory).second;
}

Factory Find(std::string_view name) {
    const auto entry = Factories().find(name);
    return entry == Factories().end() ? nullptr : entry->second;
}

}  // namespace ComponentRegistry
