#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Math.h"

class Element;

/// A colour as it is drawn. One that glows takes no light and no shadow.
struct Ink {
    Color color;
    bool glows = false;
};

/// Gives colours to the slots that shapes name, and says which of their parts show. See docs/models.md.
class Material : public Resource {
public:
    static constexpr std::array kExtensions{".xml"};

    struct Variant {
        Vec2 textureOffset{0};
        int tier = 1;
        std::map<std::string, Ink, std::less<>> slots;
    };

    explicit Material(const ResourceFile& file);

    /// The material's own colours when it has no variant for that offset.
    const Variant& GetVariant(Vec2 textureOffset) const;

private:
    void Read(const Element& element, Variant& variant);

    Variant _base;
    std::vector<Variant> _variants;
};
