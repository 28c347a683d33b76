#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct Bitmap;

/// The Latin and the Chinese typeface, used as one. Reached through `AppLocal`.
class Fonts {
public:
    /// Throws a sentence for the player when a typeface is not installed, or cannot be read.
    Fonts();
    ~Fonts();

    /// As a fraction of the font size.
    float GetAdvance(char32_t character) { return Find(character).advance; }
    /// The characters of `text` that neither typeface has.
    std::string FindMissing(std::string_view text);
    /// White, hanging on the pen's place on the baseline, and moved right by `shift`. Both numbers are in pixels.
    Bitmap Rasterize(char32_t character, float size, float shift);

private:
    struct Faces;
    struct Glyph {
        size_t face = 0;
        /// Zero for a missing one.
        unsigned index = 0;
        float advance = 0;
    };

    const Glyph& Find(char32_t character);

    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, Glyph> _glyphs;
};
