#include "framework/json/NumberText.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

template <typename T>
T ParseNumber(std::string_view text) {
    std::string_view digits = text;
    while (digits.starts_with(' ')) digits.remove_prefix(1);
    while (digits.ends_with(' ')) digits.remove_suffix(1);
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);

    T value{};
    const char* const last = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), last, value);
    if (error != std::errc() || stop != last || !std::isfinite(value)) {
        throw std::invalid_argument(
            fmt::format("\"{}\" is not a {}number", text, std::is_integral_v<T> ? "whole " : ""));
    }
    return value;
}

template int ParseNumber(std::string_view);
template int64_t ParseNumber(std::string_view);
template float ParseNumber(std::string_view);
template double ParseNumber(std::string_view);
