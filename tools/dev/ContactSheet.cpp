/*
 * Copies pictures line by line into the cells of one larger picture.
 */
#include "dev/ContactSheet.h"

#include <algorithm>

namespace {

constexpr int kBytesPerPixel = 4;

}  // namespace

Picture MakeContactSheet(std::span<const Picture> pictures, int columns) {
    // The first picture sets the cell size, so there has to be one, and the others must match it.
    const glm::ivec2 cell = pictures.front().size;
    const int count = static_cast<int>(pictures.size());
    // Rounds the rows up: 7 pictures in 3 columns need (7 + 2) / 3 = 3 rows.
    Picture sheet{cell * glm::ivec2(columns, (count + columns - 1) / columns)};
    const size_t cellRow = cell.x * kBytesPerPixel;
    const size_t sheetRow = cellRow * columns;
    sheet.pixels.resize(sheetRow * sheet.size.y);
    for (int i = 0; i < count; ++i) {
        const size_t corner = sheetRow * cell.y * (i / columns) + cellRow * (i % columns);
        for (int y = 0; y < cell.y; ++y) {
            std::copy_n(&pictures[i].pixels[cellRow * y], cellRow, &sheet.pixels[corner + sheetRow * y]);
        }
    }
    return sheet;
}
