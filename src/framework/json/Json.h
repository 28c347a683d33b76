#pragma once

#include <string>
#include <string_view>

#include "framework/json/JsonMapper.h"

/// Turns values into JSON text and back. See `JsonMapper` for what can be mapped.
namespace Json {

/// Throws `JsonError` when the text is not JSON, or not of the shape of `T`.
template <typename T>
T Parse(std::string_view text, JsonMembers members = JsonMembers::Lenient) {
    T value{};
    JsonMapper::Read(text, members, JsonMapper::Target(value));
    return value;
}

/// Compact, with members in the order in which the records list them.
template <typename T>
std::string Write(const T& value) {
    // One function serves both directions, so it cannot be const; writing changes nothing.
    return JsonMapper::Write(JsonMapper::Target(const_cast<T&>(value)));
}

}  // namespace Json
