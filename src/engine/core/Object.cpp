/*
 * Frees the anchor shared by an object and its handles once the last of them lets go, and reports
 * the use of an empty handle.
 */
#include "engine/core/Object.h"

#include <stdexcept>

#include "engine/core/TypeName.h"

void Object::Anchor::Release() {
    if (--holders == 0) delete this;
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = FullTypeName(pointerType);
    // Drops the `*` that ends the name of a pointer type.
    name.pop_back();
    throw std::logic_error("use of an empty handle to " + name);
}
