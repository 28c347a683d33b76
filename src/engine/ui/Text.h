#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/TextLayout.h"

/// A label of rich text. It wraps in its node's rectangle and shrinks until it fits; a side of length zero sets no
/// limit.
class Text : public Graphic, private LayoutPass::Member {
public:
    /// How many characters are drawn, tags not counted. The rest keep their places.
    size_t visibleCharacters = SIZE_MAX;
    /// Whether tags are understood. Set it before the text.
    bool isRich = true;
    float outline = 0;
    Color outlineColor;

    /// With its tags.
    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    /// The text as it lies in the rectangle now.
    const TextLayout& GetTextLayout() const;
    /// Whether it does not fit even at its smallest size.
    bool IsOverflowing() const;
    /// The characters that no font can draw.
    std::string FindMissingGlyphs() const;

    void Paint(Painter& painter) const override;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override { Arrange(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Gives the node the size of the text along the axes that are to fit.
    void Arrange() override;
    Vec2 GetRoom() const;
    bool Fits(Vec2 room) const;
    void PaintLetters(Painter& painter, bool asOutline) const;

    std::string _text;
    float _fontSize = 28;
    float _minSize = 16;
    float _lineHeight = 1.25f;
    /// How far the outline is repeated below the letters.
    float _drop = 0;
    bool _wrap = true;
    /// Whether a word too long for a line may break where the line ends, instead of shrinking the text until it fits.
    bool _breakWords = false;
    /// Fractions from the bottom left.
    Vec2 _align{0.5f};
    glm::bvec2 _fit{false};
    /// The limit of a width that follows the text.
    float _maxWidth = 0;
    mutable TextLayout _layout;
    /// What `_layout` was made for. Empty when it is out of date.
    mutable std::optional<Vec2> _layoutRoom;
};
