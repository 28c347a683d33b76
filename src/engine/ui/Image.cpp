/*
 * Draws a sprite from a rendering made for its size on screen. `Paint` derives the zoom from the
 * mode, aligns the rectangle to pixels and gets the rendering from the painter's atlas. It then
 * draws that as one picture, as tiles or as a fan of triangles. The tint is applied while drawing,
 * so images that differ only in colour share a rendering.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/ui/Painter.h"

template class ComponentType<Image>;

namespace {

enum class Effect { None, Grey, Silhouette };

constexpr Rect kWhole{{0, 0}, {1, 1}};
/// In pixels. Anything wider is stretched, so that no sprite can fill the atlas.
constexpr float kWidestRendering = 1400;

/// The effects are baked in, which keeps the shader to one multiplication.
const Atlas::Region& GetRendering(Painter& painter, const Sprite& sprite, float zoom, Effect effect) {
    // A sprite 100 units wide at zoom 1.5 and resolution 2 needs 300 pixels.
    const float pixels = sprite.GetSize().x * zoom * painter.GetResolution();
    const int width = static_cast<int>(std::clamp(std::round(pixels), 1.0f, kWidestRendering));
    // The key names everything that the pixels depend on. A further effect or setting must become
    // part of it, or different pictures would share one entry.
    return painter.GetAtlas().Get({&sprite, {width, static_cast<int>(effect)}}, [&] {
        Bitmap bitmap = sprite.Rasterize(width);
        for (Bitmap::Pixel& pixel : bitmap.pixels) {
            if (effect == Effect::Grey) pixel = Vec4(Vec3(GreyOf(pixel)), pixel.a);
            // Alpha in every channel gives a white shape, which the tint then colours.
            if (effect == Effect::Silhouette) pixel = Bitmap::Pixel(pixel.a);
        }
        return bitmap;
    });
}

void PaintTiled(Painter& painter, const Rect& rect, const Atlas::Region& region, Color color) {
    // Tiles of whole pixels meet without a seam.
    const Vec2 tile = region.area.Size() / painter.GetResolution();
    // Rounded up to include cut tiles: a width of 250 with tiles of 100 takes three columns. The
    // last cell is 50 wide and shows the left half of the picture.
    const glm::ivec2 count = glm::ceil(rect.Size() / tile);
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Rect cell = rect.Intersection({rect.min + tile * Vec2(x, y), rect.min + tile * Vec2(x + 1, y + 1)});
            painter.Picture(cell, region, {Vec2(0), cell.Size() / tile}, color);
        }
    }
}

// Fans out from the centre, one triangle for each started eighth of a turn. Eighths put the
// rectangle's corners among the points, so the straight edges between them are met exactly. An
// amount of 0.3 ends at 2.4: two whole triangles and a part of a third. Zero draws nothing.
void PaintSector(Painter& painter, const Rect& rect, const Atlas::Region& region, float amount, Color color) {
    const auto onEdge = [](float eighths) {
        const float angle = glm::radians(eighths * 45);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the longer component pushes the direction out to the border: 0 eighths give
        // the middle of the top, 1 gives the corner.
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    const float end = amount * 8;
    for (float from = 0; from < end; ++from) {
        painter.Triangle(rect, region, {Vec2(0.5f), onEdge(from), onEdge(std::min(from + 1, end))}, color);
    }
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) GetNode().SetSize(sprite->GetSize());
}

void Image::Paint(Painter& painter) const {
    Rect rect = GetNode().GetRect();
    if (!sprite || rect.IsEmpty()) return;
    painter.SetGrey(grey);
    const Vec2 native = sprite->GetSize();
    const Vec2 stretch = rect.Size() / native;
    // The larger stretch provides enough pixels along both axes. A sprite of 100 by 50 in 300 by
    // 100 is rendered at zoom 3 when stretched, but at 2 when fitted, where it fills 200 by 100 in
    // the centre.
    float zoom = mode == Mode::Tiled ? 1 : std::max(stretch.x, stretch.y);
    if (mode == Mode::Fit) {
        zoom = std::min(stretch.x, stretch.y);
        rect = {rect.Center() - native * zoom / 2.0f, rect.Center() + native * zoom / 2.0f};
    }
    // The far corner is measured from the snapped one, so the size does not flicker by a pixel
    // while the image moves.
    const Vec2 corner = painter.Snap(rect.min);
    rect = {corner, painter.Snap(corner + rect.Size())};

    // A silhouette goes before grey, as its shape has no hues to lose.
    const Effect effect = silhouette ? Effect::Silhouette : painter.GetState().grey ? Effect::Grey : Effect::None;
    const Atlas::Region& region = GetRendering(painter, *sprite, zoom, effect);
    if (region.area.IsEmpty()) return;
    const Color tint = silhouette ? silhouetteColor * color : color;
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (mode == Mode::Tiled) return PaintTiled(painter, rect, region, tint);
    if (mode == Mode::FillAngle) return PaintSector(painter, rect, region, amount, tint);
    Rect part = kWhole;
    // Rectangle and picture are cut alike, so the image is uncovered rather than squeezed.
    if (mode == Mode::FillX) part.max.x = amount;
    painter.Picture({rect.min, rect.min + rect.Size() * part.max}, region, part, tint);
}

bool Image::Animate(AnimatedProperty property, Vec4 value) {
    // Fill is handled here because `Graphic` refuses it.
    if (property != AnimatedProperty::Fill) return Graphic::Animate(property, value);
    fillAmount = value.x;
    return true;
}

void Image::Bind(Fields& fields) {
    Graphic::Bind(fields);
    BIND_FIELDS(fields, sprite, fillAmount, silhouette, silhouetteColor);
    mode = fields.GetElement().Choose<Mode>("mode", {{"fit", Mode::Fit},
                                                     {"stretch", Mode::Stretch},
                                                     {"tiled", Mode::Tiled},
                                                     {"fill-x", Mode::FillX},
                                                     {"fill-angle", Mode::FillAngle}});
}
