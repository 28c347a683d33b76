/*
 * Lays text out lazily and paints it glyph by glyph from the painter's atlas. GetTextLayout caches
 * a layout for the room it was made for; painting, overflow checks and node fitting all read it
 * through there, so SetText must clear that cache. On an axis that follows the text, the room
 * comes from _maxWidth or has no limit, and the layout's size is passed to FitNode.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <limits>

#include "engine/Application.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Painter.h"

template class ComponentType<Text>;

namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Sizes and places are rounded to this fraction of a pixel, to bound the renderings of a glyph.
constexpr float kSteps = 4;

/// All in pixels.
const Atlas::Region& GetGlyph(Atlas& atlas, char32_t character, float size, float shift, float outline) {
    Fonts& fonts = AppLocal<Fonts>();
    // The key and the drawing use the same rounded numbers, so sizes 20.2 and 20.3 both become 81
    // steps and share one glyph of 20.25 pixels.
    const glm::ivec3 steps = glm::round(Vec3(size, shift, outline) * kSteps);
    return atlas.Get({&fonts, {static_cast<int>(character), steps.x, steps.y, steps.z}}, [&] {
        const Vec3 rounded = Vec3(steps) / kSteps;
        const Bitmap bitmap = fonts.Rasterize(character, rounded.x, rounded.y);
        return steps.z > 0 ? bitmap.Dilated(rounded.z) : bitmap;
    });
}

}  // namespace

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    // The room may be unchanged, and it alone decides whether the layout is made again.
    _layoutRoom.reset();
    Arrange();
}

const TextLayout& Text::GetTextLayout() const {
    const Vec2 room = GetRoom();
    if (_layoutRoom == room) return _layout;
    _layoutRoom = room;
    _layout.Parse(_text, _fontSize, isRich);
    // Letters keep their unscaled sizes, so each try only arranges them again. With sizes 28 and
    // 16 it tries 28, 27 and so on, and takes 16 even if the text still overflows.
    for (float size = _fontSize;; --size) {
        _layout.Arrange(_wrap ? room.x : kUnlimited, size / _fontSize, _lineHeight);
        if (Fits(room) || size - 1 < _minSize) return _layout;
    }
}

bool Text::IsOverflowing() const {
    GetTextLayout();
    return !Fits(GetRoom());
}

std::string Text::FindMissingGlyphs() const {
    return AppLocal<Fonts>().FindMissing(_text);
}

void Text::Paint(Painter& painter) const {
    painter.SetGrey(grey);
    // All outlines go first, so none covers a neighbouring letter.
    if (outline > 0) PaintLetters(painter, true);
    PaintLetters(painter, false);
}

void Text::Bind(Fields& fields) {
    Graphic::Bind(fields);
    BIND_FIELDS(fields, _text, _fontSize, _minSize, _lineHeight, _drop, _wrap, _breakWords, _maxWidth, outline,
                outlineColor);
    _align = ReadAlignment(fields.GetElement());
    _fit = ReadFit(fields.GetElement());
}

void Text::OnEnable() {
    // _fit is set only in Bind, so OnDisable removes just what was added here.
    if (glm::any(_fit)) LayoutPass::Add(*this, GetNode());
}

void Text::OnDisable() {
    if (glm::any(_fit)) LayoutPass::Remove(*this);
}

void Text::Arrange() {
    if (glm::any(_fit)) FitNode(GetNode(), _fit, GetTextLayout().GetSize());
}

Vec2 Text::GetRoom() const {
    // A fitted axis must not be limited by the node's own size, which is itself set from the text.
    const Vec2 room = glm::mix(GetNode().GetSize(), Vec2(_maxWidth, 0), _fit);
    return {room.x > 0 ? room.x : kUnlimited, room.y > 0 ? room.y : kUnlimited};
}

bool Text::Fits(Vec2 room) const {
    return (_breakWords || !_layout.HasSplitWord()) && glm::all(glm::lessThanEqual(_layout.GetSize(), room + 0.5f));
}

void Text::PaintLetters(Painter& painter, bool asOutline) const {
    const TextLayout& layout = GetTextLayout();
    const Rect rect = GetNode().GetRect();
    const float resolution = painter.GetResolution();
    // Y grows upwards: an _align.y of 0 puts the last line at the bottom of the rectangle, 1 the
    // first line at its top.
    const float top = glm::mix(rect.min.y + layout.GetSize().y, rect.max.y, _align.y);
    const float growth = asOutline ? outline * layout.GetScale() * resolution : 0;
    const Vec2 drop(0, std::round(_drop * resolution) / resolution);
    // Outlines overlap and lie under the letters, so they fade faster, or a fading text would turn dark.
    const float opacity = asOutline ? color.a * std::pow(color.a * painter.GetState().alpha, 2.0f) : color.a;
    for (const TextLayout::Line& line : layout.GetLines()) {
        const Vec2 start = painter.Snap({glm::mix(rect.min.x, rect.max.x - line.width, _align.x), top - line.baseline});
        for (size_t i = line.begin; i < std::min(line.end, visibleCharacters); ++i) {
            const TextLayout::Letter& letter = layout.GetLetters()[i];
            if (letter.character <= ' ') continue;
            // The whole pixels of the pen place the picture and the rest is drawn into the glyph:
            // a pen at 12.7 gives 12 and a shift of 0.5.
            const float pen = letter.x * resolution;
            const float size = letter.size * layout.GetScale() * resolution;
            // Half pixels are fine enough to space letters evenly.
            const float shift = std::floor(glm::fract(pen) * 2) / 2;
            const Atlas::Region& glyph = GetGlyph(painter.GetAtlas(), letter.character, size, shift, growth);
            const Vec2 corner = start + (Vec2(std::floor(pen), 0) + glyph.offset) / resolution;
            const Rect place{corner, corner + glyph.area.Size() / resolution};
            const Color own = asOutline ? outlineColor : letter.color.value_or(color.WithAlpha(1));
            const Color tint = own.WithAlpha(own.a * opacity);
            const Rect whole{Vec2(0), Vec2(1)};
            if (asOutline && _drop > 0) painter.Picture({place.min - drop, place.max - drop}, glyph, whole, tint);
            painter.Picture(place, glyph, whole, tint);
        }
    }
}
