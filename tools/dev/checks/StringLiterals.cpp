/*
 * Scans C++ source from the left with a view that shrinks as comments, literals and single
 * characters are taken off its front. The helpers move that view by reference, while the start
 * pointer stays put for counting lines. What came last outside comments decides whether a string
 * joins the one before it.
 */
#include "dev/checks/StringLiterals.h"

#include <algorithm>
#include <cctype>

namespace {

void SkipPast(std::string_view& source, std::string_view end) {
    const size_t at = source.find(end);
    // Without an end mark the rest is dropped, which ends the caller's scan.
    source.remove_prefix(at == source.npos ? source.size() : at + end.size());
}

/// Removes a string or character literal from the front of `source`, and returns its value.
std::string TakeQuoted(std::string_view& source) {
    std::string text;
    size_t at = 1;
    for (; at + 1 < source.size() && source[at] != source.front(); ++at) {
        const bool isEscaped = source[at] == '\\';
        if (isEscaped) ++at;
        text += isEscaped && source[at] == 'n' ? '\n' : source[at];
    }
    source.remove_prefix(std::min(at + 1, source.size()));
    return text;
}

}  // namespace

std::vector<StringLiteral> FindStringLiterals(std::string_view source) {
    const char* const start = source.data();
    std::vector<StringLiteral> literals;
    // The last character outside comments that is not a space.
    char previous = ';';
    while (!source.empty()) {
        const char next = source.front();
        if (source.starts_with("//") || source.starts_with("/*")) {
            SkipPast(source, source[1] == '/' ? "\n" : "*/");
        } else if (source.starts_with("R\"")) {
            // R"x(a)x" ends at the mark )x", so quotes inside do not count.
            SkipPast(source, ")" + std::string(source.substr(2, source.find('(') - 2)) + "\"");
        } else if (next == '"') {
            // Spaces and comments leave `previous` alone, so "a" "b" on two lines becomes one
            // literal, ab, with the first line's number.
            if (previous != '"') literals.push_back({1 + static_cast<int>(std::count(start, source.data(), '\n'))});
            literals.back().text += TakeQuoted(source);
            previous = next;
        } else if (next == '\'' && !std::isdigit(static_cast<unsigned char>(previous))) {
            TakeQuoted(source);
            previous = next;
        } else {
            if (!std::isspace(static_cast<unsigned char>(next))) previous = next;
            source.remove_prefix(1);
        }
    }
    return literals;
}
