#pragma once

#include <array>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Math.h"

struct Bitmap;

/// A picture for the UI. It is kept as its file, and turned into pixels at the size at which it is shown.
class Sprite : public Resource {
public:
    static constexpr std::array kExtensions{".svg", ".png"};
    /// A broken one leaves its place empty.
    static constexpr bool kDispensable = true;

    explicit Sprite(const ResourceFile& file) : Sprite(file.name, file.ReadAll()) {}
    /// A name that ends in ".svg" says that the bytes are SVG; otherwise they are PNG. Throws when they cannot be read.
    Sprite(std::string name, std::string bytes);

    /// With the extension.
    const std::string& GetName() const { return _name; }
    /// The native size, in canvas units.
    Vec2 GetSize() const { return _size; }
    /// A PNG is never made larger than it is. Empty, and logged, when the file cannot be decoded.
    Bitmap Rasterize(int width) const;

private:
    std::string _name;
    std::string _bytes;
    bool _isVector;
    Vec2 _size{0};
};
