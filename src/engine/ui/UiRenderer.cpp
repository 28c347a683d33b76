/*
 * Paints the canvases into a list of vertices and batches, then draws that list with OpenGL.
 * Painting also fills the atlas, so Paint must finish before UploadAtlas copies new pixels to the
 * texture, and both before drawing. Batches lie in the vertex buffer in order, each with its own
 * scissor rectangle and either a texture of its own or the atlas.
 */
#include "engine/ui/UiRenderer.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/ui/Canvas.h"

namespace {

using Vertex = DrawList::Vertex;

/// Texels along a side, on a screen of the canvas's own size.
constexpr float kUsualAtlas = 1792;
constexpr int kLargestAtlas = 4096;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
uniform vec2 uvRange;
out vec2 texel;
out vec4 tint;
void main() {
    texel = uv / uvRange;
    tint = color;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kTexturedShader = R"(
uniform sampler2D picture;
in vec2 texel;
in vec4 tint;
out vec4 result;
void main() { result = texture(picture, texel) * tint; })";

constexpr std::string_view kPlainShader = R"(
in vec4 tint;
out vec4 result;
void main() { result = tint; })";

}  // namespace

UiRenderer::UiRenderer()
    : _textured(kVertexShader, kTexturedShader),
      _plain(kVertexShader, kPlainShader),
      _vertices(sizeof(Vertex), {{2, Gl::VertexBuffer::Type::Float, offsetof(Vertex, position)},
                                 {2, Gl::VertexBuffer::Type::Float, offsetof(Vertex, uv)},
                                 {4, Gl::VertexBuffer::Type::Byte, offsetof(Vertex, color)}}) {}

void UiRenderer::Draw(DrawStats& stats) {
    Paint();
    if (_list.vertices.empty()) return;
    UploadAtlas();
    _vertices.Upload(_list.vertices.data(), _list.vertices.size());

    glEnable(GL_BLEND);
    // The source is added as it is, so colours must already be multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    size_t first = 0;
    for (const DrawList::Batch& batch : _list.batches) {
        const Gl::Shader& shader = batch.isPlain ? _plain : _textured;
        shader.Use();
        shader.Set("screenSize", Canvas::GetPixelRect().Size());
        // Atlas coordinates are in texels, because the atlas may still change size during
        // painting; other textures use fractions.
        shader.Set("uvRange", batch.texture ? Vec2(1) : Vec2(_atlasTexture->GetSize()));
        (batch.texture ? *batch.texture : *_atlasTexture).Bind();
        // Rounding both corners, not the size, keeps neighbouring clips on a common edge: 10.4 to
        // 20.6 becomes 10 to 21.
        const glm::ivec2 corner = glm::round(batch.clip.min);
        const glm::ivec2 size = glm::ivec2(glm::round(batch.clip.max)) - corner;
        glScissor(corner.x, corner.y, size.x, size.y);
        _vertices.Draw(first, batch.vertexCount, stats);
        first += batch.vertexCount;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void UiRenderer::Paint() {
    // Everything is rasterised at the size shown, so the room that it takes goes with the screen's.
    const int usualSize =
        std::min(static_cast<int>(kUsualAtlas * std::max(Canvas::GetScaleFactor(), 0.5f)), kLargestAtlas);
    if (!_atlasTexture) _atlas.Reset(usualSize);
    Painter painter(_list, _atlas);
    painter.PaintCanvases();
    // A full atlas starts afresh with only what this frame shows, and grows if even that is too much.
    int size = std::max(_atlas.GetSize(), usualSize);
    // From 1792 the tries run at 1792, 2240, 2800, 3500 and 4096; the break there ends the loop
    // even if the atlas still overflows.
    while (_atlas.HasOverflowed()) {
        _atlas.Reset(size);
        painter.PaintCanvases();
        if (size == kLargestAtlas) break;
        size = std::min(size + size / 4, kLargestAtlas);
    }
}

void UiRenderer::UploadAtlas() {
    const glm::ivec2 size(_atlas.GetSize());
    // A new texture has none of the old pixels. Here the size changes only through a Reset, after
    // which the canvases are painted and their pictures requested anew.
    if (!_atlasTexture || _atlasTexture->GetSize() != size) _atlasTexture.emplace(size);
    for (const Atlas::Upload& upload : _atlas.TakeUploads()) {
        _atlasTexture->Write(upload.position, upload.bitmap.size, upload.bitmap.pixels.data());
    }
}
