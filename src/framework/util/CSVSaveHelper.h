#pragma once

#include <map>

#include "framework/util/CSVInit.h"

inline namespace ZellLib {

/// Comma-separated files in the data folder.
namespace CSVSaveHelper {

using Row = std::vector<std::string>;
using KeyValues = std::map<std::string, std::string>;

void SaveToCSV(const Row& keys, const std::vector<Row>& rows, std::string_view path);
void SaveCSVInit(const CSVInit& table, std::string_view path);
/// As a line of keys and a line of values.
void SaveKeyValue(const KeyValues& map, std::string_view path);
KeyValues GetKeyValue(std::string_view path);

}  // namespace CSVSaveHelper

}  // namespace ZellLib
