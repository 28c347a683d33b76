/*
 * Decodes and trims UTF-8 by the top bits of each byte. Take needs a text that is not empty and
 * removes at least one byte, so loops over it end.
 */
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <bit>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t Utf8::Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: 0xC3 has two, and with 0xA9 it makes 0xE9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The unexpected byte is left to start the next character.
        if (text.empty() || !IsContinuation(text.front())) return kReplacement;
        code = code << 6 | static_cast<char32_t>(text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

size_t Utf8::Length(std::string_view text) {
    return text.size() - static_cast<size_t>(std::ranges::count_if(text, IsContinuation));
}

void Utf8::PopBack(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}
