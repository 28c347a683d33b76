#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Gl.h"

/// Four bytes a pixel (red, green, blue, alpha; not premultiplied), with the top row first.
struct Picture {
    glm::ivec2 size{0};
    std::vector<uint8_t> pixels;
};

/// Draws the current application: the cameras that have textures, the main camera, and then the UI. It needs a current
/// OpenGL ES 3 context, without depth or multisampling, for as long as it lives, and may outlive any application.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws a frame of the application's screen size, off screen. This never changes the game.
    void Draw();
    /// Copies the frame to the window, with its bottom left at `corner`. The rest of the window gets `bars`.
    void Present(glm::ivec2 corner, Color bars) const;
    Picture ReadPixels() const;
    /// Waits until the frame is really drawn, for measuring.
    void Finish() const;
    /// Of the last frame.
    const DrawStats& GetStats() const { return _stats; }

private:
    struct Surface;
    struct Passes;

    void DrawTextures();

    std::unique_ptr<Surface> _screen;
    std::unique_ptr<Passes> _passes;
    DrawStats _stats;
};
