/*
 * Finds, sets and checks the attributes of one XML element, and works out its pose. Each
 * successful Find marks the attribute as read, so RejectUnreadAttributes must run after everything
 * that takes values from the tree: whatever is still unmarked then counts as a mistake.
 */
#include "engine/assets/Element.h"

#include <fmt/core.h>

#include <algorithm>

const std::string* Element::Find(std::string_view name) const {
    const auto attribute = std::ranges::find(attributes, name, &Attribute::name);
    if (attribute == attributes.end()) return nullptr;
    attribute->wasRead = true;
    return &attribute->value;
}

void Element::Set(std::string_view name, std::string value) {
    const auto attribute = std::ranges::find(attributes, name, &Attribute::name);
    if (attribute == attributes.end()) {
        attributes.push_back({std::string(name), std::move(value)});
    } else {
        attribute->value = std::move(value);
    }
}

Pose Element::GetPose() const {
    Vec3 scale = Get("scale", Vec3(1));
    // Two numbers scale a flat thing, which must not collapse.
    if (scale.z == 0 && scale.x != 0) scale.z = 1;
    // The shift turns "pos" before adding its own position, so both "pos" and "rot" are relative
    // to the repeated frame. The scale is left as given.
    return {shift.position + shift.rotation * Get("pos", Vec3(0)), shift.rotation * FromEuler(Get("rot", Vec3(0))),
            scale};
}

void Element::Fail(std::string_view message) const {
    throw MarkupError(fmt::format("{}: <{}>: {}", place, tag, message));
}

void Element::RejectUnreadAttributes() const {
    for (const Attribute& attribute : attributes) {
        if (!attribute.wasRead) Fail("unknown attribute " + attribute.name);
    }
    for (const Element& child : children) child.RejectUnreadAttributes();
}
