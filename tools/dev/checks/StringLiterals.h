#pragma once

#include <string>
#include <string_view>
#include <vector>

struct StringLiteral {
    int line = 0;
    std::string text;
};

/// The string literals of a C++ source, with neighbours joined as the compiler joins them. Raw ones are left out.
std::vector<StringLiteral> FindStringLiterals(std::string_view source);
