/*
 * Finds the installed typefaces, opens them with FreeType, and measures and draws single
 * characters. The position in `kTypefaces` links a typeface with its file, its open face and its
 * glyphs. `Find` picks the typeface for a character and remembers the answer, and the public
 * methods all go through it. The extra weight has to enter both the advance and the drawn outline,
 * or the spacing would not suit the shapes.
 */
#include "engine/ui/Fonts.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/ui/Bitmap.h"
#include "engine/ui/Utf8.h"

namespace {

struct Typeface {
    const char* family;
    /// Added to the stems, as a fraction of the size, so that both look equally heavy.
    float extraWeight;
};

/// In order of preference.
constexpr std::array<Typeface, 2> kTypefaces{{{"Quicksand", 0.028f}, {"Noto Sans CJK SC", 0}}};

struct FontFile {
    std::string path;
    /// One file holds the faces of several regions.
    int index = 0;
};

// A typeface that is not found keeps an empty path, which the constructor turns into an error.
std::array<FontFile, kTypefaces.size()> LocateFonts() {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    std::array<FontFile, kTypefaces.size()> files;
    for (size_t i = 0; i < files.size(); ++i) {
        // Listed rather than matched: a match would settle for any other font.
        FcPattern* wanted = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, kTypefaces[i].family, FC_STYLE,
                                           FcTypeString, "Bold", nullptr);
        FcObjectSet* properties = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
        FcFontSet* found = FcFontList(config.get(), wanted, properties);
        FcChar8* path = nullptr;
        if (found && found->nfont > 0 && FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) == FcResultMatch) {
            // Copied, because the string belongs to the font set that is destroyed below.
            files[i].path = reinterpret_cast<const char*>(path);
            FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &files[i].index);
        }
        if (found) FcFontSetDestroy(found);
        FcObjectSetDestroy(properties);
        FcPatternDestroy(wanted);
    }
    return files;
}

// FreeType measures in 64ths of a pixel: 1.5 becomes 96.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

/// FreeType's own words for an error. Debian's FreeType is built without those of `FT_Error_String`.
const char* DescribeError(FT_Error error) {
    struct Description {
        FT_Error error;
        const char* text;
    };
    // FreeType's header of errors may be read again, and then spells each error out through these macros.
#undef FTERRORS_H_
#define FT_ERROR_START_LIST {
#define FT_ERRORDEF(name, value, text) {value, text},
#define FT_ERROR_END_LIST }
    constexpr Description kDescriptions[] =
#include FT_ERRORS_H
        ;
    for (const auto& [code, text] : kDescriptions) {
        if (code == error) return text;
    }
    return "unknown error";
}

}  // namespace

struct Fonts::Faces {
    // This also closes every face opened from the library. It runs even when the constructor of
    // `Fonts` throws, since `_faces` is complete by then.
    ~Faces() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
    std::array<FT_Face, kTypefaces.size()> all{};
};

Fonts::Fonts() : _faces(std::make_unique<Faces>()) {
    // Searched once per process, so a font installed later is noticed only after a restart.
    static const auto files = LocateFonts();
    FT_Init_FreeType(&_faces->library);
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string_view family = kTypefaces[i].family;
        if (files[i].path.empty()) throw std::runtime_error(fmt::format("The font {} Bold is not installed.", family));
        if (const FT_Error error =
                FT_New_Face(_faces->library, files[i].path.c_str(), files[i].index, &_faces->all[i])) {
            throw std::runtime_error(fmt::format("The font {} Bold, installed as {}, cannot be read: {}.", family,
                                                 files[i].path, DescribeError(error)));
        }
    }
}

// Defined here because destroying `_faces` needs the complete type.
Fonts::~Fonts() = default;

std::string Fonts::FindMissing(std::string_view text) {
    std::string missing;
    while (!text.empty()) {
        const char* start = text.data();
        const char32_t character = Utf8::Take(text);
        // `Take` shortens `text` from the front, so the bytes from `start` to its new beginning
        // are this character. Control characters such as line breaks are not reported, and a
        // missing character is listed as often as it occurs.
        if (character >= ' ' && Find(character).index == 0) missing.append(start, text.data());
    }
    return missing;
}

Bitmap Fonts::Rasterize(char32_t character, float size, float shift) {
    const Glyph& glyph = Find(character);
    FT_Face face = _faces->all[glyph.face];
    // At 72 dots per inch a point is a pixel, so `size` is in pixels. The zero makes the width
    // follow the height.
    FT_Set_Char_Size(face, 0, ToFixed(size), 72, 72);
    // An outline is required, since a ready-made bitmap could not be emboldened here.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return {};
    FT_GlyphSlot slot = face->glyph;
    const FT_Pos weight = ToFixed(size * kTypefaces[glyph.face].extraWeight);
    FT_Outline_Embolden(&slot->outline, weight);
    // Emboldening extends the outline to the right and upwards. Half the weight down centres it
    // vertically. The advance grew by only half the weight, so a quarter to the left leaves an
    // equal overhang on both sides.
    FT_Outline_Translate(&slot->outline, ToFixed(shift) - weight / 4, -weight / 2);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    Bitmap bitmap({slot->bitmap.width, slot->bitmap.rows});
    // FreeType gives the height of the top row over the baseline. Subtracting the rows yields the
    // bottom edge.
    bitmap.offset = Vec2(slot->bitmap_left, slot->bitmap_top - bitmap.size.y);
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            // Rows are `pitch` bytes apart, which can exceed the width. Coverage goes into all
            // four channels, making premultiplied white.
            bitmap.At(x, y) = Bitmap::Pixel(slot->bitmap.buffer[y * slot->bitmap.pitch + x]);
        }
    }
    return bitmap;
}

const Fonts::Glyph& Fonts::Find(char32_t character) {
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;
    // Stops at the first typeface that has the character. If none has, the last one remains with
    // index 0, its sign for a missing glyph.
    for (size_t face = 0; face < kTypefaces.size() && glyph.index == 0; ++face) {
        glyph = {face, FT_Get_Char_Index(_faces->all[face], character)};
    }
    FT_Face face = _faces->all[glyph.face];
    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance);
    // Unscaled advances are in font units: 500 of 1000 with an extra weight of 0.028 give 0.514.
    glyph.advance = static_cast<float>(advance) / face->units_per_EM + kTypefaces[glyph.face].extraWeight / 2;
    return glyph;
}
