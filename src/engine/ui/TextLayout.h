#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// Rich text broken into lines. It is measured in canvas units, so it breaks alike at every window size.
class TextLayout {
public:
    struct Letter {
        char32_t character;
        /// From a tag.
        std::optional<Color> color;
        /// Both before any shrinking.
        float size;
        float advance;
        /// From the start of its line.
        float x = 0;
    };

    struct Line {
        size_t begin;
        size_t end;
        /// Without trailing spaces.
        float width;
        /// From the top of the text.
        float baseline;
    };

    /// Rich text has `<color=…>` and `<size=…>` with their closing tags. Anything else is shown as it stands.
    void Parse(std::string_view text, float fontSize, bool isRich);
    /// Shrinks the letters by `scale` and breaks the lines at spaces and between Chinese characters.
    void Arrange(float maxWidth, float scale, float lineHeight);

    const std::vector<Letter>& GetLetters() const { return _letters; }
    const std::vector<Line>& GetLines() const { return _lines; }
    Vec2 GetSize() const { return _size; }
    float GetScale() const { return _scale; }
    /// Whether some word was too long for a line of its own.
    bool HasSplitWord() const { return _hasSplitWord; }

private:
    size_t FindLineEnd(size_t begin, float maxWidth);

    std::vector<Letter> _letters;
    std::vector<Line> _lines;
    float _fontSize = 0;
    float _scale = 1;
    Vec2 _size{0};
    bool _hasSplitWord = false;
};
