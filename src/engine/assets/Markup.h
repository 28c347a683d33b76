#pragma once

#include <array>

#include "engine/assets/Element.h"

/// An XML file as it is written. `Expand` turns it into what it means.
class Markup : public Resource {
public:
    static constexpr std::array kExtensions{".xml"};

    explicit Markup(const ResourceFile& file);

    const Element& GetRoot() const { return _root; }
    /// The root with every import, definition, style, include, repetition and variable worked out. See
    /// docs/templates.md.
    Element Expand() const;

private:
    Element _root;
};
