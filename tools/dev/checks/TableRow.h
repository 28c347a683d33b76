#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "dev/checks/Checks.h"

/// One record of a table that is being checked.
class TableRow {
public:
    TableRow(Findings& findings, std::string place) : _findings(findings), _place(std::move(place)) {}

    /// "config/map.json: record 3"
    const std::string& GetPlace() const { return _place; }

    template <typename... Args>
    void Expect(bool holds, fmt::format_string<Args...> fault, Args&&... args) const {
        if (!holds) _findings.faults.push_back(_place + ": " + fmt::format(fault, std::forward<Args>(args)...));
    }

private:
    Findings& _findings;
    std::string _place;
};

/// Calls `inspect` with each record of the table and its `TableRow`.
template <typename Table, typename Inspect>
void InspectRows(Findings& findings, Inspect inspect) {
    const Table& table = Table::Instance();
    int number = 0;
    for (const auto& record : table.GetRecords()) {
        const TableRow row(findings, fmt::format("{}: record {}", table.path, ++number));
        findings.Inspect(row.GetPlace(), [&] { inspect(record, row); });
    }
}
