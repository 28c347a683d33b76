#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Gl {
class Texture;
}

/// A picture that a camera draws and the UI shows. Whoever makes it owns it, and others hold a `Ref`. The pixels
/// belong to the renderer, which frees them once this is gone.
class RenderTexture final : public Object {
public:
    explicit RenderTexture(glm::ivec2 size) : _size(glm::max(size, 1)) {}

    glm::ivec2 GetSize() const { return _size; }
    /// Premultiplied, with the bottom row first. Null until a camera has drawn it.
    const Gl::Texture* GetPixels() const { return _pixels; }

private:
    friend class Renderer;

    glm::ivec2 _size;
    const Gl::Texture* _pixels = nullptr;
};
