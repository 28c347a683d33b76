/*
 * Reads and writes the encoded save file, and keeps a damaged one from being overwritten. `Write`
 * and `SetAside` share `_mutex`, so a rename never falls into the middle of a write. The last
 * outcome has a mutex of its own, so `TakeOutcome` does not wait for the disk.
 */
#include "shell/save/SaveFile.h"

#include <cerrno>
#include <fstream>

#include "engine/core/Log.h"
#include "framework/json/Json.h"

namespace {

constexpr const char* kTemporaryPath = "crash_log.dat.b";

}  // namespace

SaveOutcome SaveOutcome::Failed(const std::exception& failure) {
    // Only a system error carries a code. Any other failure leaves `error` zero, and its text in
    // `what` has to explain it.
    const auto* systemFailure = dynamic_cast<const std::system_error*>(&failure);
    return {
        .isSaved = false, .error = systemFailure ? systemFailure->code() : std::error_code(), .what = failure.what()};
}

// The base class is built first, so the message uses `path` before the member takes it over.
UnopenableSave::UnopenableSave(std::string path, std::error_code error)
    : std::runtime_error(fmt::format("The save {} cannot be opened: {}.", path, error.message())),
      path(std::move(path)),
      error(error) {}

void SaveFile::RequireOpenable(const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = dataFolder / SAVE_PATH;
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::status(path, ignored);
    // Only what the game itself would go on to read: a folder in its place is no save.
    if (!std::filesystem::exists(status) || std::filesystem::is_directory(status)) return;
    const std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) throw UnopenableSave(path.string(), std::error_code(errno, std::generic_category()));
}

std::optional<SaveDictionary> SaveFile::Read() const {
    if (!_files.Exist(SAVE_PATH)) return std::nullopt;
    std::string text;
    try {
        text = _files.ReadFileString(SAVE_PATH);
    } catch (const std::system_error& failure) {
        throw UnopenableSave(_files.GetPath(SAVE_PATH), failure.code());
    }
    // Outside the `try`, so text that was read but cannot be decoded is not reported as
    // `UnopenableSave`.
    return Decode(text);
}

SaveDictionary SaveFile::Decode(std::string_view text) const {
    return Json::Parse<SaveDictionary>(_encrypt.Decode(text));
}

void SaveFile::Write(const SaveSnapshot& snapshot) {
    const std::scoped_lock lock(_mutex);
    try {
        if (_holdsDamagedSave) throw std::runtime_error("the damaged save is still in the way");
        // Writes may come from two threads. If snapshot 7 has been written, a late 6 is dropped
        // without an outcome, while another 7 goes through.
        if (snapshot.number < _writtenNumber) return;

        _files.SaveString(kTemporaryPath, _encrypt.Encode(Json::Write(snapshot.records)));
        // Rename last: a crash at any earlier point leaves the previous save whole.
        _files.Rename(kTemporaryPath, SAVE_PATH);
    } catch (const std::exception& failure) {
        SetOutcome(SaveOutcome::Failed(failure));
        throw;
    }
    // Reached only after the rename, so a failed snapshot can be tried again under the same
    // number.
    _writtenNumber = snapshot.number;
    SetOutcome(SaveOutcome());
}

std::optional<SaveOutcome> SaveFile::TakeOutcome() {
    const std::scoped_lock lock(_outcomeMutex);
    return std::exchange(_outcome, std::nullopt);
}

void SaveFile::SetOutcome(SaveOutcome outcome) {
    const std::scoped_lock lock(_outcomeMutex);
    _outcome = std::move(outcome);
}

std::string SaveFile::SetAside() {
    const std::scoped_lock lock(_mutex);
    std::string name;
    // The empty name forces a first pass. If number 1 is taken, 2 is tried, so an earlier damaged
    // save is not replaced.
    for (int number = 1; name.empty() || _files.Exist(name) || _files.Exist(name, false); ++number) {
        name = fmt::format("{}.damaged-{}", SAVE_PATH, number);
    }
    try {
        _files.Rename(SAVE_PATH, name);
    } catch (const std::exception& failure) {
        Log::Error("save error: {}", failure.what());
        // If the file is still there, `Write` refuses from now on, and the path returned is the
        // one where it stayed.
        _holdsDamagedSave = _files.Exist(SAVE_PATH);
    }
    return _files.GetPath(_holdsDamagedSave ? SAVE_PATH : name);
}
