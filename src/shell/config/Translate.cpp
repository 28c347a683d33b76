/*
 * Fills marks in one pass from left to right, so braces inside an inserted argument are not read
 * as marks.
 */
#include "shell/config/Translate.h"

#include "shell/config/LocalizationConfig.h"

std::string FillText(std::string_view pattern, std::span<const std::string> arguments) {
    constexpr size_t kMarkLength = 3;

    std::string text;
    while (!pattern.empty()) {
        // A mark has exactly one character between its braces: "{1}" picks '1' - '0' = 1, while
        // "{10}" stays as text.
        const bool isMark = pattern.size() >= kMarkLength && pattern[0] == '{' && pattern[2] == '}';
        if (const std::string* argument = isMark ? ElementAt(arguments, pattern[1] - '0') : nullptr) {
            text += *argument;
            pattern.remove_prefix(kMarkLength);
        } else {
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

std::string Tr(std::string_view text) {
    return LocalizationConfig::Instance().GetStringWithSelf(text);
}
