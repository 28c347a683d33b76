#pragma once

#include <string>
#include <typeinfo>

/// The name with its namespaces, joined by dots: "ZellLib.ObjectPool".
std::string FullTypeName(const std::type_info& type);
/// The name alone: "ObjectPool".
std::string ShortTypeName(const std::type_info& type);

template <typename T>
const std::string& FullTypeName() {
    static const std::string name = FullTypeName(typeid(T));
    return name;
}
