#pragma once

#include <string_view>
#include <type_traits>

inline namespace ZellLib {

/// The truth of a value of any type.
namespace BoolUtil {

/// False for null, `false`, zero and the texts "", "false" and "False". An enumerator is a name, and so false too.
template <typename T>
bool IsTure(const T& value) {
    if constexpr (std::is_null_pointer_v<T> || std::is_enum_v<T>) {
        return false;
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        if constexpr (std::is_pointer_v<T>) {
            if (!value) return false;
        }
        const std::string_view text = value;
        return !text.empty() && text != "false" && text != "False";
    } else if constexpr (std::is_constructible_v<bool, T>) {
        return static_cast<bool>(value);
    } else {
        return true;
    }
}

template <typename T>
bool IsFalse(const T& value) {
    return !IsTure(value);
}

}  // namespace BoolUtil

}  // namespace ZellLib
