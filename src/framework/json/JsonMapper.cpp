#include "framework/json/JsonMapper.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/JsonNesting.h"

namespace {

using Value = nlohmann::ordered_json;

[[noreturn]] void FailExpecting(std::string_view expected, const Value& found) {
    throw JsonError(fmt::format("expected {}, found {}", expected, found.type_name()));
}

[[noreturn]] void FailOutOfRange(const Value& value) {
    throw JsonError(value.dump() + " is out of range");
}

template <typename T, typename Whole>
T Narrow(const Value& value) {
    const auto whole = value.get<Whole>();
    if (!std::in_range<T>(whole)) FailOutOfRange(value);
    return static_cast<T>(whole);
}

template <typename T>
T ReadInteger(const Value& value) {
    if (value.is_string()) return ParseNumber<T>(value.get_ref<const std::string&>());
    if (value.is_number_unsigned()) return Narrow<T, uint64_t>(value);
    if (value.is_number_integer()) return Narrow<T, int64_t>(value);
    if (!value.is_number()) FailExpecting("a number", value);

    // The lowest value is a power of two, which a double holds exactly; the highest is not.
    constexpr auto kLowest = static_cast<double>(std::numeric_limits<T>::min());
    const double rounded = std::nearbyint(value.get<double>());
    if (rounded < kLowest || rounded >= -kLowest) FailOutOfRange(value);
    return static_cast<T>(rounded);
}

template <typename T>
T ReadReal(const Value& value) {
    if (value.is_string()) return ParseNumber<T>(value.get_ref<const std::string&>());
    if (!value.is_number()) FailExpecting("a number", value);
    const auto real = value.get<double>();
    if (std::abs(real) > std::numeric_limits<T>::max()) FailOutOfRange(value);
    return static_cast<T>(real);
}

/// JSON has no word for infinity or for not-a-number, and what is written must read back.
template <typename T>
double Finite(T real) {
    return std::isnan(real) ? 0 : std::clamp(real, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
}

std::string ReadText(const Value& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return value.dump();
    if (!value.is_number()) FailExpecting("a text", value);
    return fmt::format("{}", value.get<double>());
}

}  // namespace

void JsonMapper::Read(std::string_view text, JsonMembers members, Target target) {
    if (NestsTooDeep(text)) throw JsonError(fmt::format("it nests deeper than {} levels", kDeepestForeignJson));
    try {
        Value root = Value::parse(text);
        JsonMapper mapper(root, true, members);
        target._map(mapper, target._value);
    } catch (const std::exception& failure) {
        throw JsonError(failure.what());
    }
}

std::string JsonMapper::Write(Target target) {
    Value root;
    JsonMapper mapper(root, false, JsonMembers::Lenient);
    target._map(mapper, target._value);
    return root.dump(-1, ' ', false, Value::error_handler_t::replace);
}

void JsonMapper::Field(std::string_view name, Target field) {
    const bool exact = _members == JsonMembers::Exact;
    if (exact) _fieldNames.emplace_back(name);
    if (_reading) {
        const auto member = _value.find(name);
        if (member == _value.end() || member->is_null()) {
            if (exact || _requireAll) throw JsonError(fmt::format("{} is missing", name));
            return;
        }
    }
    Member(name, field);
}

void JsonMapper::Map(bool& value) {
    if (!_reading) {
        _value = value;
    } else if (_value.is_boolean()) {
        value = _value.get<bool>();
    } else {
        FailExpecting("true or false", _value);
    }
}

void JsonMapper::Map(int& value) {
    if (_reading) {
        value = ReadInteger<int>(_value);
    } else {
        _value = value;
    }
}

void JsonMapper::Map(int64_t& value) {
    if (_reading) {
        value = ReadInteger<int64_t>(_value);
    } else {
        _value = value;
    }
}

void JsonMapper::Map(float& value) {
    if (_reading) {
        value = ReadReal<float>(_value);
    } else {
        _value = Finite(value);
    }
}

void JsonMapper::Map(double& value) {
    if (_reading) {
        value = ReadReal<double>(_value);
    } else {
        _value = Finite(value);
    }
}

void JsonMapper::Map(std::string& value) {
    if (_reading) {
        value = ReadText(_value);
    } else {
        _value = value;
    }
}

size_t JsonMapper::OpenArray(size_t size) {
    if (!_reading) _value = Value::array_t(size);
    if (!_value.is_array()) FailExpecting("an array", _value);
    return _value.size();
}

void JsonMapper::OpenObject() {
    if (!_reading) _value = Value::object();
    if (!_value.is_object()) FailExpecting("an object", _value);
}

std::vector<std::string> JsonMapper::GetMemberNames() const {
    std::vector<std::string> names;
    for (const auto& member : _value.items()) names.push_back(member.key());
    return names;
}

void JsonMapper::FieldList(std::string_view names, std::initializer_list<Target> fields) {
    for (const Target& field : fields) {
        names.remove_prefix(names.find_first_not_of(", "));
        const std::string_view name = names.substr(0, names.find_first_of(", "));
        names.remove_prefix(name.size());
        Field(name, field);
    }
}

void JsonMapper::Item(size_t position, Target item) {
    try {
        Descend(_value[position], item);
    } catch (const std::exception& failure) {
        throw JsonError(fmt::format("record {}: {}", position + 1, failure.what()));
    }
}

void JsonMapper::Member(std::string_view name, Target member) {
    try {
        Descend(_value[std::string(name)], member);
    } catch (const std::exception& failure) {
        throw JsonError(fmt::format("{}: {}", name, failure.what()));
    }
}

void JsonMapper::Descend(Value& value, Target target) const {
    JsonMapper inner(value, _reading, _members);
    target._map(inner, target._value);
}

void JsonMapper::RejectUnknownMembers() const {
    if (_members != JsonMembers::Exact) return;
    for (const std::string& name : GetMemberNames()) {
        if (std::ranges::find(_fieldNames, name) == _fieldNames.end()) throw JsonError(name + " is not a field");
    }
}
