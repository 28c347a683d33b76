#pragma once

#include <ranges>
#include <string>
#include <string_view>
#include <vector>

/// The pieces between the separators, empty ones included. An empty text has none.
inline std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (const auto piece : std::views::split(text, separator)) pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}
