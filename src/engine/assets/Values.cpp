/*
 * Turns attribute texts into values, with one ParseValue overload for each type. Numbers, also
 * those inside vectors and colours, go through ParseNumber, and a text that does not fit ends in
 * Reject, which throws with the text and the kind expected. Colour names are looked up in a
 * palette that is itself read from markup.
 */
#include "engine/assets/Values.h"

#include <fmt/core.h>

#include <charconv>
#include <map>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/assets/Element.h"
#include "engine/assets/Markup.h"

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

[[noreturn]] void Reject(std::string_view text, std::string_view kind) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, kind));
}

// The whole text must be used up. As from_chars skips neither white space nor a plus sign, "12px",
// " 3" and "+3" are refused, and so are an empty text and a number out of range.
template <typename T, typename... Base>
T ParseNumber(std::string_view text, std::string_view kind, Base... base) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    if (error != std::errc() || end != text.data() + text.size()) Reject(text, kind);
    return value;
}

template <int Size>
void ParseVector(std::string_view text, glm::vec<Size, float>& value) {
    const std::vector<std::string_view> words = SplitList(text, ' ');
    const int count = static_cast<int>(words.size());
    if (count != 1 && count != Size && !(Size == 3 && count == 2)) Reject(text, fmt::format("{} numbers", Size));
    // Clears what the words may not reach: for a Vec3, "1 2" gives (1, 2, 0), while "5" fills all
    // three with 5.
    value = {};
    for (int i = 0; i < (count == 1 ? Size : count); ++i) ParseValue(words[count == 1 ? 0 : i], value[i]);
}

Color ParseHexColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) Reject(text, "a colour");
    // Channel n takes two digits from position 1 + 2n, so "#FF8000" gives 255/255, 128/255 and
    // 0/255, with an alpha of 1.
    const auto channel = [&](size_t index) {
        return static_cast<float>(ParseNumber<int>(text.substr(1 + index * 2, 2), "hexadecimal", 16)) / 255;
    };
    return {channel(0), channel(1), channel(2), text.size() == 9 ? channel(3) : 1};
}

/// The named colours of "palette.xml".
struct Palette {
    Palette() {
        for (const Element& entry : Resources::Require<Markup>("palette").GetRoot().children) {
            // A name given twice keeps its last value. The value must be hexadecimal and cannot
            // name another colour.
            colors[entry.Get<std::string>("name")] = ParseHexColor(entry.Get<std::string>("value"));
        }
    }

    std::map<std::string, Color, std::less<>> colors;
};

Color FindColor(std::string_view name) {
    if (name.starts_with('#')) return ParseHexColor(name);
    const auto& colors = AppLocal<Palette>().colors;
    const auto entry = colors.find(name);
    if (entry == colors.end()) Reject(name, "a colour of the palette");
    return entry->second;
}

}  // namespace

void ParseValue(std::string_view text, std::string& value) {
    value = text;
}

void ParseValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false") Reject(text, "true or false");
    value = text == "true";
}

void ParseValue(std::string_view text, int& value) {
    value = ParseNumber<int>(text, "a whole number");
}

void ParseValue(std::string_view text, float& value) {
    value = ParseNumber<float>(text, "a number");
}

void ParseValue(std::string_view text, Vec2& value) {
    ParseVector(text, value);
}

void ParseValue(std::string_view text, Vec3& value) {
    ParseVector(text, value);
}

void ParseValue(std::string_view text, Vec4& value) {
    ParseVector(text, value);
}

void ParseValue(std::string_view text, Color& value) {
    constexpr std::string_view kModifiers = "*+@";
    size_t at = text.find_first_of(kModifiers);
    value = FindColor(text.substr(0, at));
    while (at != text.npos) {
        const size_t next = text.find_first_of(kModifiers, at + 1);
        // After the last modifier next is npos, so the length is huge and substr stops at the end
        // of the text.
        const auto amount = ParseNumber<float>(text.substr(at + 1, next - at - 1), "a number");
        if (text[at] == '*') value = value * Color{amount, amount, amount, 1};
        if (text[at] == '+') value = Lerp(value, Color{}.WithAlpha(value.a), amount);
        if (text[at] == '@') value.a *= amount;
        at = next;
    }
}

// The pieces are views into the text, which must outlive them. With a comma as separator, " a b ,
// ,c" gives "a b" and "c".
std::vector<std::string_view> SplitList(std::string_view text, char separator) {
    const std::string_view separators = separator == ' ' ? kWhiteSpace : std::string_view(&separator, 1);
    std::vector<std::string_view> items;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view item = text.substr(start, end - start);
        if (const size_t first = item.find_first_not_of(kWhiteSpace); first != item.npos) {
            items.push_back(item.substr(first, item.find_last_not_of(kWhiteSpace) - first + 1));
        }
        start = end + 1;
    }
    return items;
}
