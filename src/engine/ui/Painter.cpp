/*
 * Turns UI components into triangles and groups them into draw calls. For each component, Begin
 * takes over the state and the node's transform, or skips it when it can't be seen; the
 * component's Paint then calls the drawing methods, which rely on what Begin stored. Rounded
 * shapes come from the atlas as white bitmaps that the vertex colours tint. Batches hold counts
 * and no positions, so vertices and batches must be appended in the same order.
 */
#include "engine/ui/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace {

// Pack rounds alpha to 255ths, so anything below this would come out as 0 or 1.
constexpr float kFaintest = 1.5f / 255;
/// How many units outlines, shadows and overflowing text may reach outside their node.
constexpr float kOverhang = 48;
/// In pixels: the area from which a plain quad is worth a draw call of its own.
constexpr float kLargeArea = 60000;
constexpr float kHeldBrightness = 0.92f;
constexpr float kRingSteps = 4;

/// One quarter mirrored four times, with a clear pixel around it and two to stretch in the middle.
Bitmap DrawShape(int radius, float width, int blur) {
    const int half = radius + 2;
    Bitmap bitmap(glm::ivec2(2 * half));
    for (int y = 0; y < 2 * half; ++y) {
        for (int x = 0; x < 2 * half; ++x) {
            const Vec2 fromMiddle = glm::abs(Vec2(x, y) + 0.5f - static_cast<float>(half));
            // The distance inside the rounded edge. For radius 2 the bitmap is 8 across, and from
            // the middle outwards the depths along a middle row are 2, 1.5, 0.5 and -0.5, so the
            // outermost pixel stays clear.
            const float depth = static_cast<float>(radius) - glm::length(glm::max(fromMiddle - 1.0f, 0.0f));
            float coverage = std::clamp(depth + 0.5f, 0.0f, 1.0f);
            if (width > 0) coverage -= std::clamp(depth - width + 0.5f, 0.0f, 1.0f);
            // Coverage is one half at a depth of `blur`, which is where Shadow puts the
            // rectangle's own edge.
            if (blur > 0) coverage = glm::smoothstep(0.0f, static_cast<float>(2 * blur), depth);
            bitmap.At(x, y) = Bitmap::Pixel(static_cast<uint8_t>(std::lround(coverage * 255)));
        }
    }
    return bitmap;
}

Rect Grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

Painter::Painter(DrawList& list, Atlas& atlas) : _list(list), _atlas(atlas), _canvasScale(Canvas::GetScaleFactor()) {}

void Painter::PaintCanvases() {
    _list.vertices.clear();
    _list.batches.clear();
    Canvas::WalkAll([this](const UiComponent& component, const UiState& state) {
        if (Begin(component.GetNode(), state)) Log::Guard(typeid(component), [&] { component.Paint(*this); });
    });
}

bool Painter::Begin(const Node& node, const UiState& state) {
    if (state.alpha < kFaintest || state.clip.IsEmpty()) return false;
    // A node without a size is only a point to draw around.
    const float overhang = (node.GetRect().IsEmpty() ? Canvas::kDesignSize.x : kOverhang) * _canvasScale;
    if (Grown(node.GetWorldRect(), overhang).Intersection(state.clip).IsEmpty()) return false;

    const Mat4& world = node.GetWorldMatrix();
    // A copy, so a SetGrey during Paint lasts until the next component begins.
    _state = state;
    _axes = glm::mat2(world);
    _origin = Vec2(world[3]) - Vec2(0, state.sink * _canvasScale);
    const float zoom = std::max(glm::length(_axes[0]), glm::length(_axes[1])) / _canvasScale;
    // With a canvas scale of 1.5, a node scaled by 1.2 still gets 1.5 pixels a unit, and one
    // scaled by 1.4 gets 3.
    _resolution = _canvasScale * (zoom > 1.35f ? 2 : zoom > 0.5f ? 1 : 0.5f);
    // Snap divides by the resolution to undo ToScreen, which works when the node's real scale is
    // exactly that step.
    _isAligned = std::abs(_axes[0].x - _resolution) + std::abs(_axes[1].y - _resolution) < 1e-5f;
    return zoom > 0;
}

Vec2 Painter::Snap(Vec2 point) const {
    // Not quite a half, so that two edges that both lie between pixels go the same way.
    return _isAligned ? (glm::floor(ToScreen(point) + 0.51f) - _origin) / _resolution : point;
}

void Painter::Fill(const Rect& rect, const Shade& shade) {
    // Both corners of the quad read this one point in the solid middle of a shape, so a small fill
    // can share a batch with other atlas quads.
    const Vec2 white = GetShape(2, 0, 0).area.Center();
    const Vec2 pixels = rect.Size() * _resolution;
    AddQuad({Snap(rect.min), Snap(rect.max)}, {white, white}, shade, {.isPlain = pixels.x * pixels.y > kLargeArea});
}

void Painter::FillRounded(const Rect& rect, float radius, const Shade& shade) {
    if (rect.IsEmpty()) return;
    const Rect snapped{Snap(rect.min), Snap(rect.max)};
    const Vec2 half = snapped.Size() / 2.0f;
    // The small addition keeps a product such as 7.9999 from being cut to 7. Half the size caps
    // the radius: 100 on a rectangle of 80 by 40 becomes 20.
    const int pixels = static_cast<int>(std::min({radius, half.x, half.y}) * _resolution + 0.01f);
    if (pixels <= 0) return Fill(rect, shade);
    NineSlice(snapped, GetShape(pixels, 0, 0), static_cast<float>(pixels) / _resolution, shade, false);
}

void Painter::Outline(const Rect& rect, float radius, float width, Color color) {
    const Rect snapped{Snap(rect.min), Snap(rect.max)};
    const Vec2 half = snapped.Size() / 2.0f;
    // The strips along the edge must hold the whole band and a pixel more, because the middle is
    // left empty.
    const float corner = std::min({std::max(radius, width + 1 / _resolution), half.x, half.y});
    const int pixels = static_cast<int>(corner * _resolution + 0.01f);
    if (pixels <= 0) return;
    NineSlice(snapped, GetShape(pixels, width * _resolution, 0), static_cast<float>(pixels) / _resolution, color, true);
}

void Painter::Shadow(const Rect& rect, float radius, float blur, Color color) {
    // The fade takes twice the blur, so the shape's radius is at least that. Radius 10 and blur 20
    // at 1 pixel a unit give 40.
    const int pixels = Round((std::max(radius, blur) + blur) * _resolution);
    const Atlas::Region& shape = GetShape(pixels, 0, std::max(1, Round(blur * _resolution)));
    // What casts the shadow hides its middle.
    NineSlice(Grown(rect, blur), shape, static_cast<float>(pixels) / _resolution, color, true);
}

void Painter::Picture(const Rect& rect, const Atlas::Region& region, const Rect& part, const Shade& shade) {
    if (!region.area.IsEmpty()) AddQuad(rect, {region.At(part.min), region.At(part.max)}, shade, {});
}

void Painter::Triangle(const Rect& rect, const Atlas::Region& region, const std::array<Vec2, 3>& corners, Color color) {
    for (const Vec2 corner : corners) {
        _list.vertices.push_back({ToScreen(glm::mix(rect.min, rect.max, corner)), region.At(corner), Pack(color)});
    }
    AddToBatch({.vertexCount = corners.size()});
}

void Painter::Texture(const Rect& rect, const Gl::Texture& texture, Color color) {
    // The batch keeps the pointer, so the texture must live until the list is drawn.
    AddQuad(rect, {Vec2(0), Vec2(1)}, color, {.texture = &texture});
}

void Painter::NineSlice(const Rect& rect, const Atlas::Region& region, float corner, const Shade& shade, bool hollow) {
    // The quads include the shape's clear border, which smooths the edges of a turned or scaled node.
    const Rect outer = Grown(rect, 1 / _resolution);
    const std::array edges{outer.min, glm::min(rect.min + corner, rect.Center()),
                           glm::max(rect.max - corner, rect.Center()), outer.max};
    const Vec2 texel = 1.0f / glm::max(region.area.Size(), 1.0f);
    // The outer spans stop a texel short of the middle. For a radius of 8 pixels the shape is 20
    // across and such a span 9, and the corner cell with its clear pixel is 9 as well, so texels
    // and pixels match.
    const std::array<Rect, 3> spans{{{Vec2(0), 0.5f - texel}, {Vec2(0.5f), Vec2(0.5f)}, {0.5f + texel, Vec2(1)}}};
    const auto colorAt = [&](float y) { return Lerp(shade.bottom, shade.top, (y - outer.min.y) / outer.Size().y); };
    for (size_t y = 0; y < 3; ++y) {
        const Shade row(colorAt(edges[y].y), colorAt(edges[y + 1].y));
        for (size_t x = 0; x < 3; ++x) {
            const Rect cell{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
            if (x != 1 || y != 1) {
                Picture(cell, region, {{spans[x].min.x, spans[y].min.y}, {spans[x].max.x, spans[y].max.y}}, row);
            } else if (!hollow) {
                // Going through Fill lets a large middle become a plain batch.
                Fill(cell, row);
            }
        }
    }
}

const Atlas::Region& Painter::GetShape(int radius, float width, int blur) {
    const int steps = Round(width * kRingSteps);
    // The bitmap is drawn from the rounded steps and not from `width`, so it depends on nothing
    // but the key.
    return _atlas.Get({nullptr, {radius, steps, blur}},
                      [=] { return DrawShape(radius, static_cast<float>(steps) / kRingSteps, blur); });
}

void Painter::AddQuad(const Rect& rect, const Rect& uv, const Shade& shade, DrawList::Batch batch) {
    if (rect.IsEmpty() || std::max(shade.bottom.a, shade.top.a) * _state.alpha < kFaintest) return;
    const glm::u8vec4 bottom = Pack(shade.bottom);
    const glm::u8vec4 top = shade.top == shade.bottom ? bottom : Pack(shade.top);
    const DrawList::Vertex bottomLeft{ToScreen(rect.min), uv.min, bottom};
    const DrawList::Vertex bottomRight{ToScreen({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}, bottom};
    const DrawList::Vertex topRight{ToScreen(rect.max), uv.max, top};
    const DrawList::Vertex topLeft{ToScreen({rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}, top};
    _list.vertices.insert(_list.vertices.end(), {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
    batch.vertexCount = 6;
    AddToBatch(batch);
}

void Painter::AddToBatch(DrawList::Batch batch) {
    batch.clip = _state.clip;
    DrawList::Batch* last = _list.batches.empty() ? nullptr : &_list.batches.back();
    // Merging with the last batch alone keeps the order in which things were painted.
    if (last && last->clip == batch.clip && last->isPlain == batch.isPlain && last->texture == batch.texture) {
        last->vertexCount += batch.vertexCount;
    } else {
        _list.batches.push_back(batch);
    }
}

glm::u8vec4 Painter::Pack(Color color) const {
    Vec3 rgb(color.r, color.g, color.b);
    if (_state.grey) rgb = Vec3(GreyOf(Vec4(rgb, 1)));
    if (_state.sunken) rgb *= kHeldBrightness;
    // The conversion to bytes cuts off, so the added half makes it round: white at alpha 0.5 gives
    // 128 in all four channels.
    return glm::clamp(Vec4(rgb, 1) * (color.a * _state.alpha), 0.0f, 1.0f) * 255.0f + 0.5f;
}
