/*
 * Joins pictures of one size into a sheet and writes a picture as PNG, both on rows of four-byte
 * pixels without padding.
 */
#include "dev/Pictures.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kBytesPerPixel = 4;

}  // namespace

Picture MakeContactSheet(std::span<const Picture> pictures, int columns) {
    // There must be at least one picture; the first one's size stands for all.
    const glm::ivec2 cell = pictures.front().size;
    const int count = static_cast<int>(pictures.size());
    // Rows are rounded up: 5 pictures in 2 columns need (5 + 1) / 2 = 3 rows. The cell left over
    // keeps the zeros from resize and so is transparent.
    Picture sheet{cell * glm::ivec2(columns, (count + columns - 1) / columns)};
    const size_t cellRow = cell.x * kBytesPerPixel;
    const size_t sheetRow = cellRow * columns;
    sheet.pixels.resize(sheetRow * sheet.size.y);
    for (int i = 0; i < count; ++i) {
        // With cells of 100 x 50 in 2 columns, picture 3 starts at byte 800 * 50 * 1 + 400 * 1 =
        // 40400.
        const size_t corner = sheetRow * cell.y * (i / columns) + cellRow * (i % columns);
        for (int y = 0; y < cell.y; ++y) {
            std::copy_n(&pictures[i].pixels[cellRow * y], cellRow, &sheet.pixels[corner + sheetRow * y]);
        }
    }
    return sheet;
}

void WritePng(const Picture& picture, const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // The surface only borrows the pixels, and only to read them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.pixels.data()), picture.size.x, picture.size.y,
                                           32, picture.size.x * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    const bool written = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!written) throw std::runtime_error(fmt::format("{} cannot be written: {}", file.string(), SDL_GetError()));
}
