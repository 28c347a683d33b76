#pragma once

#include <optional>

#include "engine/render/Gl.h"
#include "engine/ui/Painter.h"

/// Draws the canvases over the target that is bound.
class UiRenderer {
public:
    UiRenderer();

    void Draw(DrawStats& stats);

private:
    void Paint();
    void UploadAtlas();

    Gl::Shader _textured;
    Gl::Shader _plain;
    Gl::VertexBuffer _vertices;
    Atlas _atlas;
    std::optional<Gl::Texture> _atlasTexture;
    DrawList _list;
};
