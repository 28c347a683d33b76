/*
 * Loads the settings from a JSON file when constructed, answers from a map in memory, and writes
 * the map back on Save. Setters touch only the map and a flag that tells Save whether there is
 * anything to write.
 */
#include "engine/platform/Settings.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/core/JsonNesting.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

Settings& Settings::Instance() {
    return AppLocal<Settings>();
}

Settings::Settings() : _file(Application::Current().GetOptions().dataFolder / "settings.json") {
    std::error_code ignored;
    // A missing file is no damage, so the store starts empty without a word in the log.
    if (!std::filesystem::is_regular_file(_file, ignored)) return;
    std::ifstream file(_file);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    // With exceptions off, a failed parse gives a value that is no object, as does the null for
    // text nested too deep, so one check catches both.
    const auto stored = NestsTooDeep(text) ? nlohmann::json() : nlohmann::json::parse(text, nullptr, false);
    if (!stored.is_object()) {
        Log::Info("The settings are damaged; using the defaults");
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        // Values of other kinds, such as true or a list, are passed over and so are absent from
        // the next save.
        if (value.is_number()) _values[key] = value.get<float>();
        if (value.is_string()) _values[key] = value.get<std::string>();
    }
}

float Settings::GetFloat(std::string_view key, float fallback) const {
    const auto entry = _values.find(key);
    const auto* value = entry == _values.end() ? nullptr : std::get_if<float>(&entry->second);
    return value ? *value : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    const auto entry = _values.find(key);
    const auto* value = entry == _values.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return value ? *value : std::string(fallback);
}

void Settings::Save() {
    if (!_changed) return;
    auto stored = nlohmann::json::object();
    for (const auto& entry : _values) {
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }
    try {
        WriteFileAtomically(_file, stored.dump(2) + "\n");
        // Cleared only after the write has succeeded, so the next Save tries again after a
        // failure.
        _changed = false;
    } catch (const std::exception& failure) {
        Log::Error("The settings cannot be saved: {}", failure.what());
    }
}

void Settings::Set(std::string_view key, Value value) {
    // Leaves an existing entry as it was, so the next line can compare the old value with the new
    // one.
    const auto [entry, added] = _values.try_emplace(std::string(key), value);
    _changed |= added || entry->second != value;
    entry->second = std::move(value);
}
