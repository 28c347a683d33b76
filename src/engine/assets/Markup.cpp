/*
 * Parses an XML file into a tree of Elements that each know their file and line. The constructor
 * reads the text, indexes its line ends and copies the parsed nodes into _root, and Expand hands
 * that tree to a new Expander, leaving it as written.
 */
#include "engine/assets/Markup.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/assets/Expander.h"

namespace {

/// Turns offsets in a file into "file:line".
class PlaceFinder {
public:
    PlaceFinder(std::string name, std::string_view text) : _name(std::move(name)) {
        for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) {
            _lineEnds.push_back(static_cast<ptrdiff_t>(at));
        }
    }

    std::string At(ptrdiff_t offset) const {
        return fmt::format("{}:{}", _name, std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin() + 1);
    }

private:
    std::string _name;
    std::vector<ptrdiff_t> _lineEnds;
};

Element ToElement(const pugi::xml_node& node, const PlaceFinder& places) {
    Element element;
    element.tag = node.name();
    element.place = places.At(node.offset_debug());
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        if (element.Has(attribute.name())) element.Fail(fmt::format("repeats the attribute {}", attribute.name()));
        element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node& child : node.children()) {
        // By default pugixml drops comments while parsing, so they do not end up here.
        if (child.type() != pugi::node_element) element.Fail("holds loose text");
        element.children.push_back(ToElement(child, places));
    }
    return element;
}

}  // namespace

Markup::Markup(const ResourceFile& file) {
    const std::string text = file.ReadAll();
    const PlaceFinder places(file.name, text);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
        throw MarkupError(fmt::format("{}: {}", places.At(result.offset), result.description()));
    }
    // Names and values are copied into strings, since the document and its nodes end with this
    // constructor.
    _root = ToElement(document.document_element(), places);
}

Element Markup::Expand() const {
    return Expander().ExpandFile(_root);
}
