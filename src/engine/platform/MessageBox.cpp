#include "engine/platform/MessageBox.h"

#include <SDL.h>

bool ShowMessageBox(const std::string& title, const std::string& text) {
    // SDL opens a display of its own for the box, so this works before the window exists and after it has gone.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}
