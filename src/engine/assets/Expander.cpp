/*
 * Turns the tree of an XML file into a plain one by walking it and appending finished elements to
 * an output list. Declare first gathers definitions and styles, then Call opens a scope of
 * parameters and Expand handles each child: it fills in the head, tests the condition, then
 * repeats, includes, calls a definition or emits the element. Children given to a use are expanded
 * in the scope of the user before the call, and reach the definition through its slot. Definitions
 * and styles are kept as pointers into the source trees, which must outlive the Expander.
 */
#include "engine/assets/Expander.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>

#include "engine/assets/Expression.h"
#include "engine/assets/Markup.h"

namespace {

// The file itself takes the first level and includes count too, so the 33rd nested call fails.
constexpr int kDeepestCall = 32;

bool IsComponent(const Element& element) {
    return std::isupper(static_cast<unsigned char>(element.tag[0])) != 0;
}

void Append(std::vector<Element>& to, std::vector<Element>& from) {
    std::ranges::move(from, std::back_inserter(to));
    from.clear();
}

/// Folds a component into an earlier one of the same kind, so that the user of a definition can adjust it.
void MergeComponents(std::vector<Element>& children) {
    // An earlier "Sprite" with a=1 b=2 and a later one with b=3 become one with a=1 b=3, at the
    // earlier position. Tags without a capital first letter are never folded, however often they
    // occur.
    for (auto child = children.begin(); child != children.end();) {
        const auto first = IsComponent(*child) ? std::ranges::find(children, child->tag, &Element::tag) : child;
        if (first == child) {
            ++child;
            continue;
        }
        for (auto& attribute : child->attributes) first->Set(attribute.name, std::move(attribute.value));
        Append(first->children, child->children);
        // Later faults are then reported at the line that made the last adjustment.
        first->place = child->place;
        child = children.erase(child);
    }
}

const Element& LoadSource(const Element& element) {
    const auto* file = element.Get<const Markup*>("src");
    // A missing "src" has already failed in Get. This catches an empty one, which reads as null.
    if (!file) element.Fail("needs a src");
    return file->GetRoot();
}

}  // namespace

const std::string& Expander::Scope::Lookup(std::string_view name) const {
    // Inner variables hide outer ones. The chain ends at the scope that Call opens, so a
    // definition cannot see the variables of its user.
    if (const auto entry = variables.find(name); entry != variables.end()) return entry->second;
    if (!outer) throw std::invalid_argument(fmt::format("unknown variable {}", name));
    return outer->Lookup(name);
}

// Replaces each $name by its text and each ${...} by the value of the expression. With i = 2,
// "row$i" gives "row2" and "${i * 3 + 1}" gives "7". Variables inside an expression must read as
// numbers, while a plain $name can hold any text. A $ with neither a name nor a brace after it
// stays as it is.
std::string Expander::Scope::Substitute(std::string_view text) const {
    const auto number = [this](std::string_view name) {
        float value = 0;
        ParseValue(Lookup(name), value);
        return double{value};
    };
    std::string result;
    for (size_t dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        size_t length = 0;
        if (text.starts_with('{')) {
            // The length covers both braces: 5 for "{i+1}", of which the inner 3 are evaluated.
            // When there is no closing brace, npos + 1 wraps round to 0.
            length = text.find('}') + 1;
            if (length == 0) throw std::invalid_argument("${ without }");
            const double value = EvaluateExpression(text.substr(1, length - 2), number);
            // Rounds to four decimals, so 1/3 gives 0.3333. Adding 0.0 turns a negative zero, such
            // as -0.00001 rounds to, into plain zero.
            result += fmt::format("{}", std::round(value * 1e4) / 1e4 + 0.0);
        } else {
            while (length < text.size() && std::isalnum(static_cast<unsigned char>(text[length]))) ++length;
            result += length > 0 ? Lookup(text.substr(0, length)) : "$";
        }
        text.remove_prefix(length);
    }
    return result += text;
}

Element Expander::ExpandFile(const Element& root) {
    Declare(root);
    Element file;
    file.tag = root.tag;
    file.place = root.place;
    // The use has no attributes or children here, so each parameter of the root takes its default
    // and Call returns before it looks for a single element.
    Call(root, file, file.children);
    return file;
}

void Expander::Declare(const Element& root) {
    // A file is declared once, however often it is imported. This also ends the recursion when
    // files import each other.
    if (!_declaredFiles.insert(&root).second) return;
    for (const Element& child : root.children) {
        if (child.tag == "import") Declare(LoadSource(child));
        // A later definition of the same tag replaces an earlier one, so a file can override what
        // it imported further up.
        if (child.tag == "define") _definitions[child.Get<std::string>("tag")] = &child;
        if (child.tag == "style") _styles[child.Get<std::string>("name")] = &child;
    }
}

void Expander::ExpandChildren(const Element& source, const Scope& scope, std::vector<Element>& out) {
    for (const Element& child : source.children) Expand(child, scope, out);
}

void Expander::Expand(const Element& source, const Scope& scope, std::vector<Element>& out) {
    if (source.tag == "import" || source.tag == "define" || source.tag == "style") return;
    if (source.tag == "slot") {
        // Moving the children out empties the slot. A second slot finds nothing, and Call sees
        // that none are left over.
        if (scope.slot) Append(out, *scope.slot);
        return;
    }
    Element element = ExpandHead(source, scope);
    // The test comes before the children are expanded or a definition is called, so a definition
    // that uses itself can end its recursion with a false condition.
    if (const std::string* condition = element.Find("if")) {
        if (condition->empty() || *condition == "0" || *condition == "false") return;
        std::erase_if(element.attributes, [](const auto& attribute) { return attribute.name == "if"; });
    }
    // Repeat gets the source as well as the head, because the children have to be expanded anew
    // with the variables of each round.
    if (element.tag == "repeat") return Repeat(source, element, scope, out);

    ExpandChildren(source, scope, element.children);
    if (element.tag == "include") {
        // An included file has definitions of its own.
        const Element& root = LoadSource(element);
        std::erase_if(element.attributes, [](const auto& attribute) { return attribute.name == "src"; });
        Expander included;
        // The depth carries over, as otherwise files that include each other would never reach the
        // limit.
        included._depth = _depth;
        included.Declare(root);
        included.Call(root, std::move(element), out);
    } else if (const auto definition = _definitions.find(element.tag); definition != _definitions.end()) {
        Call(*definition->second, std::move(element), out);
    } else {
        MergeComponents(element.children);
        // It is kept for as long as its template is.
        element.attributes.shrink_to_fit();
        element.children.shrink_to_fit();
        out.push_back(std::move(element));
    }
}

Element Expander::ExpandHead(const Element& source, const Scope& scope) const {
    Element head;
    head.tag = source.tag;
    head.place = source.place;
    source.Locate([&] {
        const std::string styles = scope.Substitute(source.Get<std::string>("style", ""));
        // Styles go in first and in order, and own attributes after them, so the last one set
        // wins: with size=1 and size=2 from two styles and size=3 on the element, the result is 3.
        for (const std::string_view name : SplitList(styles, ' ')) {
            const auto style = _styles.find(name);
            if (style == _styles.end()) source.Fail(fmt::format("unknown style {}", name));
            for (const auto& attribute : style->second->attributes) {
                if (attribute.name != "name") head.Set(attribute.name, attribute.value);
            }
        }
        for (const auto& attribute : source.attributes) {
            if (attribute.name != "style") head.Set(attribute.name, scope.Substitute(attribute.value));
        }
    });
    return head;
}

void Expander::Repeat(const Element& source, const Element& head, const Scope& scope, std::vector<Element>& out) {
    // These reads mark their attributes as read, which is how the loop below tells them from the
    // lists. Any new option of a repeat must be read before that loop.
    const auto step = head.Get("step", Vec3(0));
    const auto axis = head.Choose<Vec3>("ring", {{"", Vec3(0)}, {"x", {1, 0, 0}}, {"y", {0, 1, 0}}, {"z", {0, 0, 1}}});
    const auto arc = head.Get("arc", 360.0f);
    const auto index = head.Get<std::string>("index", "i");
    int count = head.Get("count", -1);

    // Every other attribute is a list whose items the rounds take in turn.
    std::map<std::string, std::vector<std::string_view>> lists;
    size_t longest = 0;
    for (const auto& attribute : head.attributes) {
        if (attribute.wasRead) continue;
        // The items are views into the attributes of the head, which has to stay unchanged until
        // the last round.
        const auto& items = lists[attribute.name] = SplitList(attribute.value, ',');
        if (items.empty()) head.Fail(attribute.name + " is an empty list");
        longest = std::max(longest, items.size());
    }
    // Without a count the longest list decides and shorter ones start again: "1,2,3" beside
    // "red,blue" makes three rounds, with red, blue, red.
    if (count < 0) count = static_cast<int>(longest);

    for (int round = 0; round < count; ++round) {
        Scope inner{&scope, {{index, std::to_string(round)}}, scope.slot};
        for (const auto& [name, items] : lists) {
            inner.variables[name] = items[static_cast<size_t>(round) % items.size()];
        }
        // Only what this round appends is moved. Nested repeats have already set their own shift,
        // and the outer one is applied on top of it.
        const size_t first = out.size();
        ExpandChildren(source, inner, out);

        const auto rounds = static_cast<float>(round);
        // The arc is divided by the count, so the end of the arc is left free: four rounds over
        // 360 turn by 0, 90, 180 and 270, and none lands on the first.
        const Quat turn = FromEuler(axis * arc * rounds / static_cast<float>(count));
        for (size_t i = first; i < out.size(); ++i) {
            Pose& shift = out[i].shift;
            shift = {turn * shift.position + step * rounds, turn * shift.rotation};
        }
    }
}

// The use is taken by value because its children are moved into the slot and its attributes are
// used up. The scope points into it for the length of the call.
void Expander::Call(const Element& definition, Element use, std::vector<Element>& out) {
    if (++_depth > kDeepestCall) use.Fail("uses itself");
    Scope scope{nullptr, {}, &use.children};
    for (const auto& parameter : definition.attributes) {
        const std::string* given = use.Find(parameter.name);
        // Parameters are filled in order, so a default can use those before it: with a=2 and
        // b="${a * 2}", a use that gives a=3 gets b=6.
        use.Locate([&] { scope.variables[parameter.name] = given ? *given : scope.Substitute(parameter.value); });
    }
    const size_t first = out.size();
    ExpandChildren(definition, scope, out);
    --_depth;

    // What the definition did not ask for goes to the element that it makes.
    std::erase_if(use.attributes, [&](const auto& attribute) { return scope.variables.contains(attribute.name); });
    if (use.attributes.empty() && use.children.empty()) return;
    // Leftovers need exactly one element to land on. A definition that makes none or several can
    // only be given its parameters, and children only if a slot takes them.
    if (out.size() != first + 1) use.Fail("takes no further attributes or children, as it is not a single element");
    Element& made = out.back();
    for (auto& attribute : use.attributes) made.Set(attribute.name, std::move(attribute.value));
    Append(made.children, use.children);
    // A leftover component adjusts the one of the same tag that the definition made, instead of
    // standing beside it.
    MergeComponents(made.children);
    made.place = use.place;
}
