#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Values.h"

/// A fault in an asset. The message starts with its file and line.
class MarkupError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// An attribute that names a resource is read into a pointer to it. An empty text gives null, and so does a broken file
/// that the game can do without.
template <std::derived_from<Resource> T>
void ParseValue(std::string_view text, const T*& value) {
    value = text.empty() ? nullptr : Resources::Expect<T>(text);
}

/// An XML element of an asset. It notes which attributes are read, so that a misspelt one can be reported.
class Element {
public:
    struct Attribute {
        std::string name;
        std::string value;
        mutable bool wasRead = false;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    /// "UI/UIHUD.xml:12"
    std::string place;
    /// Where the repetitions around it have moved it.
    Pose shift;

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// Null when there is no such attribute.
    const std::string* Find(std::string_view name) const;
    void Set(std::string_view name, std::string value);

    /// Leaves `value` alone, and returns false, when there is no such attribute.
    template <typename T>
    bool Read(std::string_view name, T& value) const {
        const std::string* text = Find(name);
        if (text) Locate([&] { ParseValue(*text, value); });
        return text != nullptr;
    }
    template <typename T>
    T Get(std::string_view name, T fallback) const {
        Read(name, fallback);
        return fallback;
    }
    /// Fails when there is no such attribute.
    template <typename T>
    T Get(std::string_view name) const {
        T value{};
        if (!Read(name, value)) Fail("needs the attribute " + std::string(name));
        return value;
    }
    /// One of a few words. The first is the default.
    template <typename T>
    T Choose(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const std::string* text = Find(name);
        for (const auto& [word, value] : choices) {
            if (!text || *text == word) return value;
        }
        Fail(std::string(name) + " cannot be \"" + *text + "\"");
    }
    /// From "pos", "rot" and "scale", moved by `shift`.
    Pose GetPose() const;

    /// What `make` builds from this element, built once however many instances there are. One type per element.
    template <typename Make>
    auto Shared(Make make) const {
        using T = decltype(make());
        if (!_shared) _shared = std::make_shared<const T>(make());
        return std::static_pointer_cast<const T>(_shared);
    }

    /// Runs `function`, and reports what it throws as a fault of this element.
    template <typename Function>
    void Locate(Function&& function) const {
        try {
            function();
        } catch (const MarkupError&) {
            throw;
        } catch (const std::exception& failure) {
            Fail(failure.what());
        }
    }
    [[noreturn]] void Fail(std::string_view message) const;
    /// Fails on the first attribute, here or in a descendant, that nothing has read.
    void RejectUnreadAttributes() const;

private:
    mutable std::shared_ptr<const void> _shared;
};
