/*
 * Draws each frame into a multisampled surface, resolves that into a texture, and lets the UI draw
 * on top of the resolved picture. `Draw` prepares the world once, fills the cameras' textures and
 * then the screen, so the UI can show textures of the same frame. `Present` and `ReadPixels` only
 * read the screen's surface, which stays until the size changes. What belongs to an application
 * sits in `Passes`, which is built anew once the render list it refers to is gone.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/UiRenderer.h"

namespace {

constexpr int kSamples = 4;

// Premultiplies, as the surfaces hold premultiplied colours: white with an alpha of 0.5 clears all
// four channels to 0.5.
void Clear(Color color, GLbitfield buffers) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

}  // namespace

/// What a camera draws on, and the texture in which that ends up.
struct Renderer::Surface {
    explicit Surface(glm::ivec2 size)
        : texture(size), resolved(texture, Gl::Texture::Format::Rgba), multisampled(size, kSamples) {}
    ~Surface() {
        // The texture goes with this surface, so a target that lives on must not keep pointing at
        // it.
        if (RenderTexture* target = owner.Get()) target->_pixels = nullptr;
    }

    void Draw(const Camera& camera, WorldRenderer& world, DrawStats& stats) const {
        multisampled.Bind();
        // The world pass counts on a stencil of zero for its floor shadows.
        Clear(camera.background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        world.Draw(camera, stats);
        multisampled.CopyTo(resolved.GetId());
    }

    // Comes before `resolved`, which is built around it, since members are constructed in this
    // order.
    Gl::Texture texture;
    Gl::Framebuffer resolved;
    Gl::Framebuffer multisampled;
    /// Empty for the screen.
    Ref<RenderTexture> owner;
};

/// All that is kept about one application, and goes with it.
struct Renderer::Passes {
    Ref<RenderList> list = &RenderList::Current();
    WorldRenderer world;
    UiRenderer ui;
    std::vector<std::unique_ptr<Surface>> textures;
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Draw() {
    _stats = {};
    if (!_passes || !_passes->list) _passes = std::make_unique<Passes>();
    const glm::ivec2 size = glm::max(glm::ivec2(Application::Current().GetScreenSize()), 1);
    if (!_screen || _screen->texture.GetSize() != size) _screen = std::make_unique<Surface>(size);

    _passes->world.Prepare(_stats);
    DrawTextures();
    // A main camera with a target has had its turn in `DrawTextures`, so the screen is then plain
    // black below the UI.
    if (const Ref<Camera> camera = Camera::Main(); camera && !camera->targetTexture) {
        _screen->Draw(*camera, _passes->world, _stats);
        _screen->resolved.Bind();
    } else {
        _screen->resolved.Bind();
        Clear({0, 0, 0, 1}, GL_COLOR_BUFFER_BIT);
    }
    _passes->ui.Draw(_stats);
}

void Renderer::DrawTextures() {
    auto& surfaces = _passes->textures;
    std::erase_if(surfaces, [](const auto& surface) { return !surface->owner; });
    for (const Camera* camera : _passes->list->cameras) {
        const Ref<RenderTexture>& target = camera->targetTexture;
        if (!target) continue;
        // Cameras that share a target share its surface, and the later one clears what the earlier
        // one drew.
        auto surface = std::ranges::find_if(surfaces, [&](const auto& each) { return each->owner == target; });
        if (surface == surfaces.end()) {
            surface = surfaces.insert(surface, std::make_unique<Surface>(target->GetSize()));
            (*surface)->owner = target;
            // Stays valid when the vector grows or shrinks around it, because each surface has its
            // own allocation.
            target->_pixels = &(*surface)->texture;
        }
        (*surface)->Draw(*camera, _passes->world, _stats);
    }
}

void Renderer::Present(glm::ivec2 corner, Color bars) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Clear(bars, GL_COLOR_BUFFER_BIT);
    if (_screen) _screen->resolved.CopyTo(0, corner);
}

Picture Renderer::ReadPixels() const {
    if (!_screen) return {};
    const glm::ivec2 size = _screen->texture.GetSize();
    const size_t rowBytes = static_cast<size_t>(size.x) * 4;
    Picture picture{size, std::vector<uint8_t>(rowBytes * size.y)};
    uint8_t* const pixels = picture.pixels.data();
    _screen->resolved.Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);

    // OpenGL hands over the bottom row first. Of 5 rows, 0 swaps with 4 and 1 with 3, and the
    // middle one stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(pixels + y * rowBytes, pixels + (y + 1) * rowBytes, pixels + (size.y - 1 - y) * rowBytes);
    }
    for (uint8_t* pixel = pixels; pixel != pixels + picture.pixels.size(); pixel += 4) {
        const int alpha = pixel[3];
        // Zero would be a division by zero, and at 255 there is nothing to undo.
        if (alpha == 0 || alpha == 255) continue;
        // Undoes the premultiplication: 64 at an alpha of 128 becomes 127. The cap stops a channel
        // above its alpha from wrapping around.
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>(std::min(255, pixel[i] * 255 / alpha));
    }
    return picture;
}

void Renderer::Finish() const {
    glFinish();
}
