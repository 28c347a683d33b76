/*
 * Runs the load that the tables share: `Init` requests the file, and its arrival leads to
 * `OnLoadCompleted`, which reads the records and then lets the table build its indexes. Faults
 * thrown on the way end in the log.
 */
#include "shell/config/ConfigTable.h"

#include "engine/assets/Values.h"
#include "engine/core/Log.h"
#include "shell/boot/GameLoader.h"

ConfigTable::ConfigTable(std::string_view name) : path(fmt::format("config/{}.json", name)) {}

void ConfigTable::Init() {
    _isLoaded = false;
    // The callback keeps `this`, so the table must still exist when it runs.
    GameLoader::LoadConfig(path, [this](const std::string& json) { OnLoadCompleted(json); });
}

void ConfigTable::OnLoadCompleted(std::string_view json) {
    try {
        ReadRecords(json);
        InitConfig();
        // Set last, so a throw from either step above leaves the table marked as not loaded.
        _isLoaded = true;
    } catch (const std::exception& failure) {
        Log::Error("{}: {}", path, failure.what());
    }
}

void ConfigTable::Fail(std::string_view message) {
    throw std::runtime_error(std::string(message));
}

void ConfigTable::FailAt(size_t position, std::string_view message) {
    // Counts from 1 for the reader: position 0 is reported as "record 1".
    Fail(fmt::format("record {}: {}", position + 1, message));
}

std::vector<std::string> ConfigTable::Split(std::string_view text, char separator) {
    const auto pieces = SplitList(text, separator);
    // Copies the pieces into strings of their own, so the result may outlive `text`.
    return {pieces.begin(), pieces.end()};
}
