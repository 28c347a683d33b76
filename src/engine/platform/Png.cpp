/*
 * Saves a picture by wrapping its pixels in an SDL surface that SDL_image then encodes.
 */
#include "engine/platform/Png.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/render/Renderer.h"

void WritePng(const Picture& picture, const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    constexpr int kBytesPerPixel = 4;
    // The surface only borrows the pixels, and only to read them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.pixels.data()), picture.size.x, picture.size.y,
                                           32, picture.size.x * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    // A null surface skips the save and counts as a failure, and SDL_FreeSurface accepts null, so
    // one path serves both cases.
    const bool written = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!written) throw std::runtime_error(fmt::format("{} cannot be written: {}", file.string(), SDL_GetError()));
}
