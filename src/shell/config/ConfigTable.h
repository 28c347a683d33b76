#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/json/JsonMapper.h"

/// What all tables have in common, whatever their records. A table derives from `BaseConfig`.
class ConfigTable {
public:
    ConfigTable(const ConfigTable&) = delete;
    ConfigTable& operator=(const ConfigTable&) = delete;
    virtual ~ConfigTable() = default;

    /// Loads the file and builds the indexes, once in a run. A fault is logged with its file and record, and leaves
    /// the table with what was indexed before it.
    void Init();
    void OnLoadCompleted(std::string_view json);
    /// Whether the last `Init` found the file and indexed every record of it.
    bool IsLoaded() const { return _isLoaded; }
    virtual bool IsEmpty() const = 0;
    /// Throws `JsonError` when a record of `json` lacks a field or has an unknown one, both of which loading allows.
    virtual void RequireExactFields(std::string_view json) const = 0;

    /// "config/map.json"
    const std::string path;

protected:
    explicit ConfigTable(std::string_view name);

    virtual void ReadRecords(std::string_view json) = 0;
    /// Builds the indexes from the records. Throws on a fault.
    virtual void InitConfig() {}

    [[noreturn]] static void Fail(std::string_view message);
    [[noreturn]] static void FailAt(size_t position, std::string_view message);
    /// The pieces that are not empty.
    static std::vector<std::string> Split(std::string_view text, char separator);

private:
    bool _isLoaded = false;
};
