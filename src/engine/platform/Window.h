#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Math.h"

struct SDL_Window;

/// A window whose OpenGL ES 3 context is current for as long as it lives.
class Window {
public:
    enum class Kind {
        OnScreen,
        /// Only a context, to draw pictures with. It needs no display.
        Offscreen
    };

    /// With no size, it fits the desktop. Throws a sentence for the player when the machine cannot provide it.
    explicit Window(Kind kind, std::optional<Vec2> size = std::nullopt);

    void SetIcon(const std::filesystem::path& svgFile);
    /// In pixels, with the side bars.
    Vec2 GetSize() const;
    /// From a position of the mouse to pixels from the window's bottom left.
    Vec2 ToPixels(Vec2 mouse) const;
    /// Shows what has been drawn.
    void Present();

private:
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};
