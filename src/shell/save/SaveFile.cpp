#include "shell/save/SaveFile.h"

#include "engine/core/Log.h"
#include "framework/json/Json.h"

namespace {

constexpr const char* kTemporaryPath = "crash_log.dat.b";

}  // namespace

SaveOutcome SaveOutcome::Failed(const std::exception& failure) {
    const auto* systemFailure = dynamic_cast<const std::system_error*>(&failure);
    return {
        .isSaved = false, .error = systemFailure ? systemFailure->code() : std::error_code(), .what = failure.what()};
}

std::optional<SaveDictionary> SaveFile::Read() const {
    if (!_files.Exist(SAVE_PATH)) return std::nullopt;
    return Decode(_files.GetFileString(SAVE_PATH));
}

SaveDictionary SaveFile::Decode(std::string_view text) const {
    return Json::Parse<SaveDictionary>(_encrypt.Decode(text));
}

void SaveFile::Write(const SaveSnapshot& snapshot) {
    const std::scoped_lock lock(_mutex);
    try {
        if (_holdsDamagedSave) throw std::runtime_error("the damaged save is still in the way");
        if (snapshot.number < _writtenNumber) return;

        _files.SaveString(kTemporaryPath, _encrypt.Encode(Json::Write(snapshot.records)));
        // Rename last: a crash at any earlier point leaves the previous save whole.
        _files.Rename(kTemporaryPath, SAVE_PATH);
    } catch (const std::exception& failure) {
        SetOutcome(SaveOutcome::Failed(failure));
        throw;
    }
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
    for (int number = 1; name.empty() || _files.Exist(name) || _files.Exist(name, false); ++number) {
        name = fmt::format("{}.damaged-{}", SAVE_PATH, number);
    }
    try {
        _files.Rename(SAVE_PATH, name);
    } catch (const std::exception& failure) {
        Log::Error("save error: {}", failure.what());
        _holdsDamagedSave = _files.Exist(SAVE_PATH);
    }
    return _files.GetPath(_holdsDamagedSave ? SAVE_PATH : name);
}
