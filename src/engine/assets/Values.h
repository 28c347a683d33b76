#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// How attribute texts become values. Each throws std::invalid_argument for a text that is not of its kind.

void ParseValue(std::string_view text, std::string& value);
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
/// Numbers with spaces between them. A single one stands for all; a `Vec3` given two has z = 0.
void ParseValue(std::string_view text, Vec2& value);
void ParseValue(std::string_view text, Vec3& value);
void ParseValue(std::string_view text, Vec4& value);
/// "#RRGGBB", "#RRGGBBAA" or a name of the palette, then any of "*0.8" (darker), "+0.3" (towards white), "@0.5"
/// (opacity).
void ParseValue(std::string_view text, Color& value);

/// The trimmed pieces that are not empty. With a space as separator, any white space separates.
std::vector<std::string_view> SplitList(std::string_view text, char separator);

/// Items with commas between them. Those that are single words may have spaces between them instead.
template <typename T>
void ParseValue(std::string_view text, std::vector<T>& values) {
    constexpr bool kIsVector = std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>;
    values.clear();
    for (const std::string_view item : SplitList(text, kIsVector || text.find(',') != text.npos ? ',' : ' ')) {
        ParseValue(item, values.emplace_back());
    }
}
