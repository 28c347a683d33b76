/*
 * Turns tagged text into letters with sizes and advances, then breaks them into lines. Parse must
 * come before Arrange, which may be repeated at other scales because it leaves the parsed sizes
 * and advances alone. Lines hold index ranges into the shared letter list, and each starts where
 * the previous one ended.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/assets/Values.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Utf8.h"

namespace {

/// From the middle of capitals and Chinese characters down to the baseline, as a fraction of the size.
constexpr float kMiddleToBaseline = 0.36f;
// Absorbs rounding in the summed advances, so text exactly as wide as the room does not wrap.
constexpr float kTolerance = 0.01f;
// The space is here so that a break falls after the last of several spaces, not among them.
constexpr std::u32string_view kNeverStartsLine = U" ,.!?:;)%，。！？：；、）》」』”’…～";
constexpr std::u32string_view kNeverEndsLine = U"(（《「『“‘";

bool CanBreakBetween(char32_t before, char32_t after) {
    constexpr char32_t kFirstWide = 0x2E80;
    if (kNeverStartsLine.find(after) != kNeverStartsLine.npos) return false;
    if (kNeverEndsLine.find(before) != kNeverEndsLine.npos) return false;
    // A path wraps between its folders, but "3/10" stays whole.
    if (before == '/') return after < '0' || after > '9';
    return before == ' ' || before >= kFirstWide || after >= kFirstWide;
}

/// Takes an opening or closing tag of that name off the start of `text`, if there is one, and applies it to `open`.
template <typename T>
bool TakeTag(std::string_view& text, std::string_view name, std::vector<T>& open) {
    if (!text.starts_with('<')) return false;
    const size_t end = text.find('>');
    if (end == text.npos) return false;
    const std::string_view tag = text.substr(1, end - 1);
    if (tag.starts_with('/') && tag.substr(1) == name) {
        // A closing tag with nothing open is still taken, and so not shown.
        if (!open.empty()) open.pop_back();
    } else if (tag.starts_with(name) && tag.substr(name.size()).starts_with('=')) {
        try {
            T value{};
            ParseValue(tag.substr(name.size() + 1), value);
            open.push_back(value);
        } catch (const std::invalid_argument&) {
            // The text is not cut yet, so a tag with an unreadable value is shown as letters.
            return false;
        }
    } else {
        return false;
    }
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

void TextLayout::Parse(std::string_view text, float fontSize, bool isRich) {
    _fontSize = fontSize;
    _letters.clear();
    // Two separate stacks let colour and size tags overlap; the innermost open one counts.
    std::vector<Color> colors;
    std::vector<float> sizes;
    while (!text.empty()) {
        if (isRich && (TakeTag(text, "color", colors) || TakeTag(text, "size", sizes))) continue;
        const char32_t character = Utf8::Take(text);
        const float size = sizes.empty() ? fontSize : sizes.back();
        const float advance = character < ' ' ? 0 : AppLocal<Fonts>().GetAdvance(character) * size;
        _letters.push_back({character, colors.empty() ? std::nullopt : std::optional(colors.back()), size, advance});
    }
}

void TextLayout::Arrange(float maxWidth, float scale, float lineHeight) {
    _scale = scale;
    _lines.clear();
    _size = Vec2(0);
    _hasSplitWord = false;
    // FindLineEnd returns an index past begin, so this ends even when the room is narrower than a
    // letter.
    for (size_t begin = 0; begin < _letters.size(); begin = _lines.back().end) {
        Line line{begin, FindLineEnd(begin, maxWidth), 0, 0};
        float pen = 0;
        float tallest = 0;
        for (size_t i = begin; i < line.end; ++i) {
            Letter& letter = _letters[i];
            letter.x = pen;
            pen += letter.advance * scale;
            tallest = std::max(tallest, letter.size * scale);
            if (letter.character > ' ') line.width = pen;
        }
        // Leading lies only between lines, so one line fits a box as high as its font size.
        if (!_lines.empty()) _size.y += _fontSize * scale * (lineHeight - 1);
        // For size 28 and line height 1.25, the second line starts at 28 + 7 = 35 and its baseline
        // is 35 + 28 * 0.86 = 59.08.
        line.baseline = _size.y + tallest * (0.5f + kMiddleToBaseline);
        _size = {std::max(_size.x, line.width), _size.y + tallest};
        _lines.push_back(line);
    }
}

// With advances of 10 and a room of 40, "ab cd" overflows at d and goes back to the break before
// c, so this returns 3.
size_t TextLayout::FindLineEnd(size_t begin, float maxWidth) {
    size_t lastBreak = begin;
    float pen = 0;
    for (size_t i = begin; i < _letters.size(); ++i) {
        const char32_t character = _letters[i].character;
        if (character == '\n') return i + 1;
        if (i > begin && CanBreakBetween(_letters[i - 1].character, character)) lastBreak = i;
        pen += _letters[i].advance * _scale;
        // Spaces may hang over the edge, and the first letter is kept however wide it is.
        if (pen <= maxWidth + kTolerance || character == ' ' || i == begin) continue;
        if (lastBreak > begin) return lastBreak;
        _hasSplitWord = true;
        return i;
    }
    return _letters.size();
}
