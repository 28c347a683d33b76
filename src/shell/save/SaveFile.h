#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "framework/file/FileManager.h"
#include "framework/file/ZellEncryptCenter.h"
#include "shell/save/SaveDictionary.h"

/// The save as it was at one moment.
struct SaveSnapshot {
    SaveDictionary records;
    /// Later snapshots have higher numbers, from 1.
    uint64_t number = 0;
};

/// How a write of the save ended, in plain values that pass from the writer's thread to the main thread.
struct SaveOutcome {
    static SaveOutcome Failed(const std::exception& failure);

    bool isSaved = true;
    /// Set when the system gave the reason.
    std::error_code error;
    /// The failure's own words.
    std::string what;
};

/// A save that is there but that the system will not open for the game. It is not a damaged one: its content is
/// unknown, and it must stay as it is.
class UnopenableSave : public std::runtime_error {
public:
    UnopenableSave(std::string path, std::error_code error);

    /// The full path.
    const std::string path;
    const std::error_code error;
};

/// The save on disk. Make it on the main thread; any thread may then use it.
class SaveFile {
public:
    static constexpr const char* SAVE_PATH = "crash_log.dat";

    /// Throws `UnopenableSave` when the save in that data folder is there but cannot be opened. For the start, before
    /// anything of the game runs.
    static void RequireOpenable(const std::filesystem::path& dataFolder);

    /// Nothing when there is no save. Throws `UnopenableSave` when it cannot be opened, and something else when it
    /// cannot be deciphered or parsed.
    std::optional<SaveDictionary> Read() const;
    /// The records in the text of a save. Throws when it cannot be deciphered or parsed.
    SaveDictionary Decode(std::string_view text) const;
    /// Replaces the save, unless a later snapshot is there already. Throws, and leaves the save whole, when it cannot.
    void Write(const SaveSnapshot& snapshot);
    /// How the latest write ended, on either thread, once. Nothing when none has ended since the last call.
    std::optional<SaveOutcome> TakeOutcome();
    /// Moves a damaged save to a name that is free, and returns the full path at which it now is. One that will not
    /// move stays, and nothing is written over it.
    std::string SetAside();

private:
    void SetOutcome(SaveOutcome outcome);

    const FileManager _files = FileManager::Instance();
    const ZellEncryptCenter _encrypt;
    std::mutex _mutex;
    uint64_t _writtenNumber = 0;
    /// Apart from the write's own, which a slow disk may hold for seconds while the main thread asks every frame.
    std::mutex _outcomeMutex;
    std::optional<SaveOutcome> _outcome;
    bool _holdsDamagedSave = false;
};
