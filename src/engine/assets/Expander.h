#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Element.h"

/// Works out the shorthand of one XML file: imports, definitions, styles, includes, repetition and variables.
class Expander {
public:
    Element ExpandFile(const Element& root);

private:
    /// The variables in force, and what `<slot/>` stands for.
    struct Scope {
        const Scope* outer = nullptr;
        std::map<std::string, std::string, std::less<>> variables;
        std::vector<Element>* slot = nullptr;

        const std::string& Lookup(std::string_view name) const;
        std::string Substitute(std::string_view text) const;
    };

    void Declare(const Element& root);
    void ExpandChildren(const Element& source, const Scope& scope, std::vector<Element>& out);
    void Expand(const Element& source, const Scope& scope, std::vector<Element>& out);
    /// The element without its children, with its variables and styles filled in.
    Element ExpandHead(const Element& source, const Scope& scope) const;
    void Repeat(const Element& source, const Element& head, const Scope& scope, std::vector<Element>& out);
    /// Expands a definition or an included file, whose attributes are its parameters, for the element `use`.
    void Call(const Element& definition, Element use, std::vector<Element>& out);

    std::map<std::string, const Element*, std::less<>> _definitions;
    std::map<std::string, const Element*, std::less<>> _styles;
    std::set<const Element*> _declaredFiles;
    int _depth = 0;
};
