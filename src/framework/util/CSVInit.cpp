/*
 * Turns comma-separated lines into columns: the first line gives the names, and each later line
 * adds one value to every column, so all columns stay equally long.
 */
#include "framework/util/CSVInit.h"

#include <span>

#include "engine/assets/Resources.h"
#include "framework/util/Split.h"

namespace {

bool IsQuoted(std::string_view field) {
    return field.size() >= 2 && field.starts_with('"') && field.ends_with('"');
}

// Splits at every comma, then joins what a quoted field lost. `1,"a,b",2` is cut into `1`, `"a`,
// `b"` and `2`; the second piece opens a quote, so the third is appended with its comma and the
// field becomes `a,b`.
std::vector<std::string> SplitFields(std::string_view line) {
    std::vector<std::string> fields;
    bool inQuotes = false;
    for (const std::string& piece : Split(line, ",")) {
        std::string& field = inQuotes ? fields.back().append(",").append(piece) : fields.emplace_back(piece);
        inQuotes = field.starts_with('"') && !IsQuoted(field);
        if (IsQuoted(field)) field = field.substr(1, field.size() - 2);
    }
    return fields;
}

}  // namespace

CSVInit::CSVInit(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    for (std::string& name : Split(lines.front(), ",")) _dict.emplace_back().first = std::move(name);
    for (const std::string& line : std::span(lines).subspan(1)) {
        std::vector<std::string> fields = SplitFields(line);
        // A short line is padded with empty values and surplus fields are dropped, so the index
        // below stays within `_dict`.
        fields.resize(_dict.size());
        for (size_t i = 0; i < fields.size(); ++i) _dict[i].second.push_back(std::move(fields[i]));
    }
}

CSVInit::CSVInit(std::string_view path) : CSVInit(SplitLines(Resources::LoadText(path).value_or(""))) {}

std::vector<std::string> CSVInit::SplitLines(std::string_view text) {
    std::vector<std::string> lines = Split(text, "\r\n");
    // The piece after a final "\r\n" is empty and would otherwise become a row of empty values.
    std::erase(lines, "");
    return lines;
}
