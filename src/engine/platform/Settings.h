#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

/// The persistent settings store: a few named values in the data folder. A damaged file gives an empty store.
class Settings {
public:
    static Settings& Instance();

    Settings();

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    /// The fallback also stands for a value of the other type.
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    /// Writes the store if it has changed. A failure is logged, and leaves the previous file whole.
    void Save();

private:
    using Value = std::variant<float, std::string>;

    void Set(std::string_view key, Value value);

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
};
