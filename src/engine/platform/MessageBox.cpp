#include "engine/platform/MessageBox.h"

#include <SDL.h>

bool ShowMessageBox(const std::string& title, const std::string& text) {
    // Without a display SDL still runs a helper program for the box, which complains on standard error and is then
    // taken for a box that was shown.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return false;
    // SDL opens a display of its own for the box, so this works before the window exists and after it has gone.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}
