#pragma once

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/NumberText.h"

/// The message starts with the place of the fault: "record 3: cost: ...".
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

enum class JsonMembers {
    /// An absent or null member leaves its field as it is, and an unknown one is ignored.
    Lenient,
    /// Both are faults.
    Exact,
};

/// Reads or writes one JSON value. A record lists its fields once, for both directions, in the order of the text:
///
///     void MapJson(JsonMapper& json) { JSON_FIELDS(json, index, cost, name); }
///
/// A field is a bool, int, int64_t, float, double, string or record, or a vector, optional or map of those. Map keys
/// are strings or ints. In reading, a number may stand for a text and a numeric text for a number, and a real becomes
/// the nearest integer, halves to even.
class JsonMapper {
public:
    /// A value of any type that can be mapped. Hiding the type here keeps the JSON library out of the headers.
    class Target {
    public:
        template <typename T>
        explicit Target(T& value)
            : _value(&value), _map([](JsonMapper& json, void* mapped) { json.Map(*static_cast<T*>(mapped)); }) {}

    private:
        friend class JsonMapper;

        void* _value;
        void (*_map)(JsonMapper&, void*);
    };

    static void Read(std::string_view text, JsonMembers members, Target target);
    static std::string Write(Target target);

    /// Maps one field to the member of that name.
    void Field(std::string_view name, Target field);
    /// See `JSON_FIELDS`.
    template <typename... T>
    void Fields(std::string_view names, T&... fields) {
        FieldList(names, {Target(fields)...});
    }
    /// Makes every field of this record required.
    void RequireAll() { _requireAll = true; }

private:
    JsonMapper(nlohmann::ordered_json& value, bool reading, JsonMembers members)
        : _value(value), _reading(reading), _members(members) {}

    void Map(bool& value);
    void Map(int& value);
    void Map(int64_t& value);
    void Map(float& value);
    void Map(double& value);
    void Map(std::string& value);

    template <typename T>
    void Map(std::optional<T>& value) {
        if (_reading) value.emplace();
        if (value) Map(*value);
    }

    template <typename T>
    void Map(std::vector<T>& list) {
        const size_t size = OpenArray(list.size());
        if (_reading) list = std::vector<T>(size);
        for (size_t i = 0; i < size; ++i) Item(i, Target(list[i]));
    }

    template <typename T>
    void Map(T& value) {
        OpenObject();
        if constexpr (requires { typename T::mapped_type; }) {
            MapEntries(value);
        } else {
            value.MapJson(*this);
            RejectUnknownMembers();
        }
    }

    template <typename T>
    void MapEntries(T& map) {
        constexpr bool kHasTextKeys = std::is_same_v<typename T::key_type, std::string>;
        if (!_reading) {
            for (auto& [key, value] : map) Member(KeyText(key), Target(value));
            return;
        }
        map.clear();
        for (const std::string& name : GetMemberNames()) {
            if constexpr (kHasTextKeys) {
                Member(name, Target(map[name]));
            } else {
                Member(name, Target(map[ParseNumber<int>(name)]));
            }
        }
    }

    static std::string KeyText(int key) { return std::to_string(key); }
    static const std::string& KeyText(const std::string& key) { return key; }

    /// Returns the number of items: those in the text when reading, else `size`.
    size_t OpenArray(size_t size);
    void OpenObject();
    std::vector<std::string> GetMemberNames() const;
    void FieldList(std::string_view names, std::initializer_list<Target> fields);
    void Item(size_t position, Target item);
    void Member(std::string_view name, Target member);
    void Descend(nlohmann::ordered_json& value, Target target) const;
    void RejectUnknownMembers() const;

    nlohmann::ordered_json& _value;
    bool _reading;
    JsonMembers _members;
    bool _requireAll = false;
    /// Kept only for `JsonMembers::Exact`.
    std::vector<std::string> _fieldNames;
};

/// Maps fields to the members of the same names.
#define JSON_FIELDS(json, ...) (json).Fields(#__VA_ARGS__, __VA_ARGS__)
