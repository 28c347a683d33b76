/*
 * Changes a save at one of two depths. Text that parses as a JSON object has, half of the time,
 * its string members opened as JSON records, changed value by value and written back as strings.
 * Everything else goes to the fuzzer's own byte mutator. All choices come from the caller's
 * generator, except those made inside LLVMFuzzerMutate, and the result is never longer than
 * `maxSize`.
 */
#include "fuzz/SaveMutator.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/JsonNesting.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using Value = nlohmann::ordered_json;

constexpr unsigned kMostChanges = 12;

constexpr const char* kEdgeIntegers = R"([0, 1, -1, -2, 7, 100, 1000000, 100001, 100012, 1005, 2147483647, -2147483648,
    9223372036854775807, -9223372036854775808])";
constexpr const char* kEdgeReals = "[0, -1, 0.5, 1e-300, 3e9, 1e19, -1e19, 3.4e38, -3.4e38, 1.79e308, -1.79e308]";
constexpr const char* kEdgeTexts = R"(["", "0", "-1", "city_a", "city_b", "Chinese", "../{0}<b", "2147483647",
    "9223372036854775807", "-9223372036854775808"])";

// The buffer is first stretched to `maxSize` because the mutator works in place and may lengthen
// the data, then cut to the length that it returns.
std::string MutateBytes(std::string bytes, size_t maxSize) {
    const size_t size = std::min(bytes.size(), maxSize);
    bytes.resize(maxSize);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), size, maxSize));
    return bytes;
}

Value PickFrom(const char* list, std::mt19937& random) {
    const Value values = Value::parse(list);
    return values[random() % values.size()];
}

// Lists the value and everything nested in it, parents first. The pointers go stale once a
// collection among them changes, so the list is gathered again for each change.
void Collect(Value& value, std::vector<Value*>& found) {
    found.push_back(&value);
    if (!value.is_structured()) return;
    for (Value& inner : value) Collect(inner, found);
}

/// Empties it, drops an item, or repeats one.
void MutateCollection(Value& collection, std::mt19937& random) {
    // The empty check comes first, as the modulo below would otherwise divide by zero.
    if (collection.empty() || random() % 4 == 0) return collection.clear();
    const auto item = std::next(collection.begin(), static_cast<ptrdiff_t>(random() % collection.size()));
    // Copied before the collection changes, since erasing or appending can move or destroy the
    // item.
    Value copy = *item;
    if (random() % 2 == 0) {
        collection.erase(item);
    } else if (collection.is_array()) {
        collection.push_back(std::move(copy));
    } else {
        // If the object already has the picked key, that member is overwritten and nothing is
        // added.
        collection[PickFrom(kEdgeTexts, random).get<std::string>()] = std::move(copy);
    }
}

void MutateValue(Value& value, std::mt19937& random) {
    if (random() % 16 == 0) {
        value = nullptr;
    } else if (value.is_structured()) {
        MutateCollection(value, random);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_string()) {
        value = PickFrom(kEdgeTexts, random);
    } else if (value.is_number() && random() % 3 == 0) {
        // Shifts the number by -10 to 10, so 100 becomes 90 to 110. The cast comes before the
        // subtraction because the remainder is unsigned and would wrap below zero.
        const double nearby = value.get<double>() + static_cast<double>(random() % 21) - 10;
        // An integer stays one only while the result is below INT32_MAX in size: 100 may become
        // 107, but 3000000000 turns into a real.
        value = std::abs(nearby) < INT32_MAX && value.is_number_integer() ? Value(std::lround(nearby)) : Value(nearby);
    } else {
        // Also reached by null, which becomes an edge integer.
        value = PickFrom(value.is_number_float() ? kEdgeReals : kEdgeIntegers, random);
    }
}

void MutateRecord(Value& text, std::mt19937& random) {
    // The JSON library copies and writes a value recursively, and one nested too deep would overflow the stack.
    if (!text.is_string() || NestsTooDeep(text.get_ref<const std::string&>())) return;
    // With exceptions off, bad JSON gives a discarded value, which is not an object, so the text
    // stays as it was.
    Value record = Value::parse(text.get<std::string>(), nullptr, false);
    if (!record.is_object()) return;
    for (auto changes = random() % kMostChanges; changes > 0; --changes) {
        std::vector<Value*> values;
        // Only the members are collected, not the record itself, so it remains an object whatever
        // is changed.
        for (Value& member : record) Collect(member, values);
        if (!values.empty()) MutateValue(*values[random() % values.size()], random);
    }
    text = record.dump();
}

}  // namespace

std::string MutateSave(std::string save, size_t maxSize, std::mt19937& random) {
    // Text nested too deep becomes null here and so falls to the byte mutator without being
    // parsed.
    Value records = NestsTooDeep(save) ? Value() : Value::parse(save, nullptr, false);
    if (!records.is_object() || random() % 2 == 0) return MutateBytes(std::move(save), maxSize);

    for (Value& text : records) MutateRecord(text, random);
    return records.dump().substr(0, maxSize);
}
