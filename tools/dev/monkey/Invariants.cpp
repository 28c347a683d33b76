/*
 * Watches a running game for states that must not occur. A log sink remembers the first error, and
 * `Check` throws it, or else looks at the save file and the balances. Across an ordinary quit,
 * `ExpectBalancesKept` notes the balances as text, and the event that the save is read triggers
 * the comparison. A mismatch is logged as an error, so it surfaces at the next `Check` like any
 * other.
 */
#include "dev/monkey/Invariants.h"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "dev/Driver.h"
#include "engine/assets/Resources.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/player/PlayerData.h"
#include "shell/save/SaveEvents.h"
#include "shell/save/SaveProcessor.h"
#include "world/scene/SceneData.h"

namespace {

using Amounts = std::vector<std::pair<const char*, double>>;

Amounts GetBalances() {
    const SceneAbstractData& park = SceneData::Current();
    const PlayerData& player = PlayerData::Instance();
    return {{"coins", park.cash()},
            {"fame", park.repute()},
            {"diamonds", player.gold},
            {"cash", player.realCash},
            {"idle coins", park.idleCash},
            {"idle seconds", park.idleTime},
            {"lifetime coins", park.historyCash()},
            {"lifetime fame", park.historyRepute()}};
}

// Decoding and the check of the content both report trouble by throwing, so either one makes the
// answer false.
bool Loads(const std::string& save) {
    try {
        SaveProcessor::RequireReadable(SaveFile().Decode(save));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Texts are compared instead of numbers, so that a mismatch can be logged as it stands. By default
// fmt writes a double with as many digits as it takes to read back the same value, so no
// difference is rounded away.
std::string DescribeBalances() {
    std::string text;
    for (const auto& [name, amount] : GetBalances())
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", name, amount);
    return text;
}

}  // namespace

Invariants::Invariants(Driver& game) : _game(game), _earlierSink(Log::SetSink(nullptr)) {
    const std::filesystem::path save = _game.GetDataFolder() / SaveFile::SAVE_PATH;
    // Read here, before the game can replace or move the file.
    if (exists(save)) _startingSave = ResourceFile{.location = save}.ReadAll();
    Log::SetSink([this](Log::Level level, std::string_view line) {
        // Passed on before the lock is taken, so that the lock covers only `_firstError`.
        _earlierSink(level, line);
        const std::scoped_lock lock(_mutex);
        if (level == Log::Level::Error && !_firstError) _firstError = line;
    });
}

Invariants::~Invariants() {
    Log::SetSink(_earlierSink);
}

void Invariants::Check() {
    CheckLog();
    CheckSave();
    // Before a save is loaded there are no balances to judge.
    if (SaveProcessor::IsInited()) CheckBalances();
}

void Invariants::ExpectBalancesKept() {
    if (SaveProcessor::IsInited()) _balancesAtQuit = DescribeBalances();
}

void Invariants::WatchLoading() {
    ModuleEventManager::Instance().ReceiveHandler.Add(this, [this](const AnyEvent& event) {
        if (event.Is<MEvent_SaveIsRead>()) CompareLoadedBalances();
    });
}

void Invariants::CheckLog() {
    const std::scoped_lock lock(_mutex);
    if (_firstError) throw std::runtime_error("an error was logged: " + *_firstError);
}

void Invariants::CheckBalances() {
    for (const auto& [name, amount] : GetBalances()) {
        // The comparison with 0 is false for a value that is not a number, so `isfinite` has to
        // catch that, along with infinity.
        if (amount < 0 || !std::isfinite(amount)) throw std::runtime_error(fmt::format("{} is {}", name, amount));
    }
}

void Invariants::CheckSave() {
    // Judged once, at the first check, from the copy taken in the constructor.
    if (_startingSave && !std::exchange(_isStartingSaveJudged, true)) _startsFromDamagedSave = !Loads(*_startingSave);
    const std::filesystem::path file = _game.GetDataFolder() / SaveFile::SAVE_PATH;
    // A run from a damaged save may set aside that one, as `.damaged-1`, so only a second is
    // wrong. In other runs the first already is.
    if (exists(std::filesystem::path(file) += fmt::format(".damaged-{}", _startsFromDamagedSave ? 2 : 1)))
        throw std::runtime_error("a save was set aside as damaged");
    if (!exists(file)) return;
    const auto time = last_write_time(file);
    // Decodes a save only when its time has changed, as this runs after every action.
    if (std::exchange(_checkedSaveTime, time) == time) return;
    // Until the game has read it.
    if (_startsFromDamagedSave && ResourceFile{.location = file}.ReadAll() == *_startingSave) return;
    try {
        SaveProcessor::RequireReadable(SaveFile().Read().value());
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("the save does not load: {}", failure.what()));
    }
}

void Invariants::CompareLoadedBalances() {
    // Taken out, so that it serves for one load only. A start with no ordinary quit before it
    // finds nothing to compare.
    const std::optional<std::string> saved = std::exchange(_balancesAtQuit, std::nullopt);
    const std::string loaded = DescribeBalances();
    // Logs instead of throwing, as this runs inside the game's handling of the event.
    if (saved && loaded != *saved) Log::Error("the game quit with {} and came back with {}", *saved, loaded);
}
