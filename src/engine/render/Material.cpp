/*
 * Reads a material's colours and variants from markup once, in the constructor; after that
 * GetVariant only looks them up.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/assets/Markup.h"

Material::Material(const ResourceFile& file) {
    const Markup markup(file);
    const Element root = markup.Expand();
    if (root.tag != "material") root.Fail("is not a <material>");
    // The tier is read before the children, because variants take it as their default.
    markup.GetRoot().Read("tier", _base.tier);
    Read(root, _base);
    root.RejectUnreadAttributes();
}

const Material::Variant& Material::GetVariant(Vec2 textureOffset) const {
    const auto variant = std::ranges::find(_variants, textureOffset, &Variant::textureOffset);
    // Offsets must match exactly, and of several equal ones the first in the list wins.
    return variant == _variants.end() ? _base : *variant;
}

void Material::Read(const Element& element, Variant& variant) {
    for (const Element& child : element.children) {
        if (child.tag == "color") {
            variant.slots[child.Get<std::string>("name")] = {child.Get<Color>("value"), child.Get("glow", false)};
        } else if (child.tag == "variant") {
            // Starts from a copy of the colours read so far, so a colour must stand before the
            // variant that inherits it. The variant's own colours then replace those of the same
            // name.
            Variant inner{child.Get<Vec2>("offset"), child.Get("tier", variant.tier), variant.slots};
            Read(child, inner);
            _variants.push_back(std::move(inner));
        } else {
            child.Fail("is neither a <color> nor a <variant>");
        }
    }
}
