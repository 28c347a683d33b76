#include "engine/ui/Sprite.h"

#include <SDL_image.h>

#include <fmt/core.h>

#include <pugixml.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/ui/Bitmap.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Throws when the file is not whole, which would otherwise fail, and be reported, at each size it is drawn.
Vec2 ReadSvgSize(const std::string& name, const std::string& bytes) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
    if (!parsed) throw std::runtime_error(fmt::format("{}: {} at byte {}", name, parsed.description(), parsed.offset));
    const pugi::xml_node root = document.child("svg");
    return {root.attribute("width").as_float(), root.attribute("height").as_float()};
}

Vec2 ReadPngSize(const std::string& bytes) {
    constexpr size_t kWidthAt = 16;
    std::array<Uint32, 2> size{};
    if (!bytes.starts_with("\x89PNG") || bytes.size() < kWidthAt + sizeof size) return Vec2(0);
    SDL_memcpy(size.data(), &bytes[kWidthAt], sizeof size);
    return {SDL_SwapBE32(size[0]), SDL_SwapBE32(size[1])};
}

/// Null when the bytes cannot be decoded. An SVG is drawn `width` pixels wide.
Surface Decode(const std::string& bytes, bool isVector, int width) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(isVector ? IMG_LoadSizedSVG_RW(stream, width, 0) : IMG_LoadPNG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    return surface;
}

Bitmap ToBitmap(SDL_Surface& decoded) {
    const Surface surface(SDL_ConvertSurfaceFormat(&decoded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!surface) return {};
    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        const Uint8* source = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x, source += 4) {
            bitmap.At(x, y) = (glm::ivec4(source[0], source[1], source[2], 255) * int{source[3]} + 127) / 255;
        }
    }
    return bitmap;
}

}  // namespace

Sprite::Sprite(std::string name, std::string bytes)
    : _name(std::move(name)), _bytes(std::move(bytes)), _isVector(_name.ends_with(".svg")) {
    _size = _isVector ? ReadSvgSize(_name, _bytes) : ReadPngSize(_bytes);
    if (_size.x <= 0 || _size.y <= 0) throw std::runtime_error(_name + ": is not a picture with a width and a height");
    // A PNG is decoded once here, because a damaged one would otherwise fail, and be reported, each time it is drawn.
    if (!_isVector && !Decode(_bytes, false, 0)) throw std::runtime_error(_name + ": " + IMG_GetError());
}

Bitmap Sprite::Rasterize(int width) const {
    const Surface surface = Decode(_bytes, _isVector, width);
    if (!surface) {
        Log::Error("{}: {}", _name, IMG_GetError());
        return {};
    }
    Bitmap bitmap = ToBitmap(*surface);
    if (bitmap.size.x <= width) return bitmap;
    return bitmap.Shrunk({width, std::max(1, bitmap.size.y * width / bitmap.size.x)});
}
