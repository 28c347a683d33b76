#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Utf8 {

/// Removes the first character from `text`, which is not empty, and returns it. A broken one reads as U+FFFD.
char32_t Take(std::string_view& text);
/// In characters.
size_t Length(std::string_view text);
/// Removes the last character, if there is one.
void PopBack(std::string& text);

}  // namespace Utf8
