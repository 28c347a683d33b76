#include "engine/platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>
#include <malloc.h>

#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/ScreenShape.h"

namespace {

constexpr int kIconSize = 128;
constexpr glm::ivec2 kSmallestWindow(180, 320);

/// With no display SDL settles for a driver that shows nothing, without a word.
bool IsUnseenByAccident() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && (!asked || !*asked);
}

/// A software renderer takes and frees megabytes in every frame. Left to itself, the allocator hands them back to the
/// system each time, and fetching them again can take longer than the drawing.
void KeepFreedMemoryAtHand() {
    mallopt(M_TRIM_THRESHOLD, 24 << 20);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

Vec2 GetDesktopSize() {
    SDL_Rect bounds{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &bounds);
    return {bounds.w, bounds.h};
}

}  // namespace

Window::VideoSystem::VideoSystem(Kind kind) {
    if (kind == Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would take SIGINT and SIGTERM for a close of the window. Those are answered by `QuitSignals` instead.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without this folder there is no Wayland, and looking for it only prints a puzzling line.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || IsUnseenByAccident()) {
        SDL_Quit();
        throw std::runtime_error("There is no display to open the game's window on.");
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

Window::Window(Kind kind, std::optional<Vec2> size)
    : _video(kind), _window(nullptr, &SDL_DestroyWindow), _context(nullptr, &SDL_GL_DeleteContext) {
    KeepFreedMemoryAtHand();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const glm::ivec2 sides = size ? *size : ChooseWindowSize(GetDesktopSize());
    _window.reset(SDL_CreateWindow("Big Top Park", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, sides.x, sides.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) {
        throw std::runtime_error(
            fmt::format("The game needs OpenGL ES 3, which this machine does not offer ({}).", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(_window.get(), kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

void Window::SetIcon(const std::filesystem::path& svgFile) {
    SDL_RWops* file = SDL_RWFromFile(svgFile.c_str(), "rb");
    SDL_Surface* icon = file ? IMG_LoadSizedSVG_RW(file, kIconSize, kIconSize) : nullptr;
    if (icon) {
        SDL_SetWindowIcon(_window.get(), icon);
    } else {
        Log::Error("{}: {}", svgFile.string(), SDL_GetError());
    }
    SDL_FreeSurface(icon);
    if (file) SDL_RWclose(file);
}

Vec2 Window::GetSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 Window::ToPixels(Vec2 mouse) const {
    glm::ivec2 points;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    return Vec2(mouse.x, static_cast<float>(points.y) - mouse.y) * GetSize() / Vec2(glm::max(points, 1));
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}
