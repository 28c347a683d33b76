#pragma once

#include <fmt/core.h>

#include <span>
#include <string>
#include <string_view>

/// Puts the arguments in the places marked "{0}", "{1}" and so on. Any other brace stays as it is.
std::string FillText(std::string_view pattern, std::span<const std::string> arguments);

/// A Chinese text in the current language.
std::string Tr(std::string_view text);

/// The same, filled in: `Tr("{0}天", days)`. The arguments are not translated.
template <typename... Args>
std::string Tr(std::string_view pattern, const Args&... arguments) {
    const std::string texts[] = {fmt::format("{}", arguments)...};
    return FillText(Tr(pattern), texts);
}
