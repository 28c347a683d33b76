/*
 * Makes type names readable for logs and error messages: the compiler's name is demangled, then
 * `::` becomes a dot.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // A name that cannot be demangled is used as it is.
    std::string name = readable ? readable.get() : type.name();
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, 1, '.');
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // The search stops at the first `<`, so dots in template arguments do not count: "A.B<C.D>"
    // gives "B<C.D>". Without a dot, `npos` + 1 is 0 and the whole name stays.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}
