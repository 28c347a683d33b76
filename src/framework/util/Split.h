#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

/// The pieces between the separators, empty ones included. An empty text has none. The separator is not empty.
inline std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return pieces;
}
