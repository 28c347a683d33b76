#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "framework/collections/Lookup.h"
#include "framework/json/Json.h"
#include "shell/config/ConfigTable.h"

/// A table: a JSON array of flat records, and the lookups that `Table` builds from them. It is empty until the start
/// flow has loaded it, and what it hands out then stays valid for the rest of the run.
///
/// A lookup that finds nothing gives null, or an empty list.
template <typename Table, typename Record>
class BaseConfig : public ConfigTable {
public:
    using Records = std::vector<Record>;

    static Table& Instance() { return AppLocal<Table>(); }

    /// In file order.
    const Records& GetRecords() const { return _rawConfig; }
    bool IsEmpty() const override { return _rawConfig.empty(); }
    void RequireExactFields(std::string_view json) const override { Json::Parse<Records>(json, JsonMembers::Exact); }

protected:
    template <typename Key, typename Value>
    using Index = std::map<Key, Value, std::less<>>;

    using ConfigTable::ConfigTable;

    /// `record` is one of `_rawConfig`.
    [[noreturn]] void Reject(const Record& record, std::string_view reason) const {
        FailAt(static_cast<size_t>(&record - _rawConfig.data()), reason);
    }

    void RequireRecords() const {
        if (_rawConfig.empty()) Fail("needs at least one record");
    }

    /// Indexes the records by a field, and stops at one that repeats it.
    template <typename Key>
    void IndexUnique(Index<Key, Record>& index, Key Record::*key) const {
        for (const Record& record : _rawConfig) {
            if (!index.emplace(record.*key, record).second) Reject(record, "repeats the key of an earlier record");
        }
    }

    Records SortedBy(int Record::*order) const {
        Records sorted = _rawConfig;
        std::ranges::stable_sort(sorted, {}, order);
        return sorted;
    }

    template <typename Key>
    Index<Key, Records> GroupedBy(Key Record::*key, int Record::*order) const {
        Index<Key, Records> groups;
        for (Record& record : SortedBy(order)) groups[record.*key].push_back(std::move(record));
        return groups;
    }

    Records _rawConfig;

private:
    void ReadRecords(std::string_view json) override { _rawConfig = Json::Parse<Records>(json); }
};
