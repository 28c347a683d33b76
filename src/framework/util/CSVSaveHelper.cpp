/*
 * Writes tables as comma-separated lines through `FileManager`, and reads a key-value file back
 * through `CSVInit`. The other savers arrange their data as rows and leave the text to
 * `SaveToCSV`.
 */
#include "framework/util/CSVSaveHelper.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "framework/file/FileManager.h"

void CSVSaveHelper::SaveToCSV(const Row& keys, const std::vector<Row>& rows, std::string_view path) {
    std::string text = fmt::format("{}\r\n", fmt::join(keys, ","));
    // Each row is a copy, so the quoting below leaves the caller's values alone.
    for (Row row : rows) {
        for (std::string& value : row) {
            // `a,b` is written as `"a,b"`, which `CSVInit` reads back as one field.
            if (value.find(',') != value.npos) value = fmt::format("\"{}\"", value);
        }
        text += fmt::format("{}\r\n", fmt::join(row, ","));
    }
    FileManager::Instance().Save(path, text);
}

void CSVSaveHelper::SaveCSVInit(const CSVInit& table, std::string_view path) {
    Row keys;
    std::vector<Row> rows;
    for (const auto& [name, values] : table.dict()) {
        keys.push_back(name);
        // The first column creates the rows; later ones find them at the same size, because a
        // table's columns are equally long.
        rows.resize(values.size());
        for (size_t i = 0; i < values.size(); ++i) rows[i].push_back(values[i]);
    }
    SaveToCSV(keys, rows, path);
}

void CSVSaveHelper::SaveKeyValue(const KeyValues& map, std::string_view path) {
    Row keys;
    Row values;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
        values.push_back(value);
    }
    SaveToCSV(keys, {values}, path);
}

CSVSaveHelper::KeyValues CSVSaveHelper::GetKeyValue(std::string_view path) {
    std::ostringstream text;
    text << FileManager::Instance().GetFile(path).rdbuf();
    const CSVInit table(CSVInit::SplitLines(text.view()));
    KeyValues map;
    // Only the first line of values counts, and a file with nothing but keys gives each an empty
    // value.
    for (const auto& [name, values] : table.dict()) map[name] = values.empty() ? "" : values.front();
    return map;
}
