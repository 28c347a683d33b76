#pragma once

#include <optional>
#include <string_view>

#include "framework/collections/Lookup.h"
#include "framework/json/Json.h"
#include "shell/GlobalData.h"

/// Nothing when the save has no such record. One that is there can be parsed: a damaged save never gets this far.
template <typename Record>
std::optional<Record> ReadSaveRecord(std::string_view key) {
    const std::string* text = FindValue(GlobalData::Instance().saveDict, key);
    if (!text) return std::nullopt;
    return Json::Parse<Record>(*text);
}

template <typename Record>
void WriteSaveRecord(const std::string& key, const Record& record) {
    GlobalData::Instance().saveDict[key] = Json::Write(record);
}
