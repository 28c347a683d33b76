#pragma once

#include <string>
#include <string_view>

inline namespace ZellLib {
inline namespace Utils {

/// The standard alphabet, with padding and no line breaks.
std::string ToBase64(std::string_view bytes);
/// Skips white space. Throws `std::runtime_error` for anything else that is not Base64.
std::string FromBase64(std::string_view text);

}  // namespace Utils
}  // namespace ZellLib
