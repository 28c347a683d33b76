/*
 * Reads the save once, on MEvent_SaveInit, and afterwards writes `GlobalData::saveDict` back to
 * it. Until the read succeeds `isInited` is false, and Update and HandleGameSave return at once.
 * Events for an ordinary save only raise flags, which Update turns into background writes; an
 * immediate save writes within its own event. Both routes number their snapshots from one counter,
 * and failures come back through `_file->TakeOutcome()`.
 */
#include "shell/save/SaveProcessor.h"

#include "business/circus/FeverSaveData.h"
#include "engine/Application.h"
#include "engine/core/Log.h"
#include "framework/clock/TimeUtil.h"
#include "progression/achievement/AchievementSaveData.h"
#include "shell/boot/CommonEventList.h"
#include "shell/config/Translate.h"
#include "shell/player/PlayerSaveData.h"
#include "shell/save/SaveEvents.h"
#include "shell/save/SaveRecords.h"
#include "shell/ui/CommonUI.h"
#include "world/scene/SceneSaveSingleData.h"

namespace {

struct SaveState {
    bool isInited = false;
};

// An absent record is parsed as an empty object, so a save that lacks one does not count as
// damaged.
template <typename Record>
Record ParseIfPresent(const SaveDictionary& records, std::string_view key) {
    return Json::Parse<Record>(ValueOr(records, key, "{}"));
}

}  // namespace

void SaveProcessor::RequireReadable(const SaveDictionary& records) {
    ParseIfPresent<SceneSaveData>(records, SCENE_SAVE_KEY);
    ParseIfPresent<AchievementSaveData>(records, ACHIEVEMENT_SAVE_KEY);
    ParseIfPresent<FeverSaveData>(records, FEVER_SAVE_KEY);
    const auto player = ParseIfPresent<PlayerSaveData>(records, PLAYER_SAVE_KEY);
    // `saveTime` is kept as text, so the record can parse and its number still be unreadable;
    // asking for it here brings that out.
    player.GetCreateTime(0);
    player.GetSaveTime();
}

bool SaveProcessor::IsInited() {
    return AppLocal<SaveState>().isInited;
}

EventRoutes SaveProcessor::listenModuleEvents() {
    return {
        On<MEvent_SaveInit>(&SaveProcessor::HandleInitSave),
        On<MEvent_GameSave>([this] { _write.isDirty = true; }),
        On<MEvent_GameSaveFlush>([this] { _flush.isDirty = true; }),
        On<MEvent_GameSaveImmediately>(&SaveProcessor::HandleGameSave),
    };
}

void SaveProcessor::Update() {
    if (!IsInited()) return;
    if (const auto outcome = _file->TakeOutcome()) Hear(*outcome);
    const float now = TimeUtil::shareRealTimeSincePlay();
    if (_flush.Take(now)) Dispatch(MEvent_GameSaveFlushImmediately{});
    if (_write.Take(now)) SaveInBackground();
}

void SaveProcessor::OnQuit() {
    _saveProxy.Stop();
    // The final save has been tried by now, by GameInit, which starts every module and so quits before them.
    const auto outcome = _file->TakeOutcome();
    // An outcome is handed out once, so a failure that Update has already heard is not reported
    // again here.
    if (!outcome || outcome->isSaved) return;
    Application::Current().SetFailed();
    SaveFailureNotice::WarnOfLossAtQuit(*outcome);
}

void SaveProcessor::Hear(const SaveOutcome& outcome) {
    // A failed write stays due, so that it is tried again at the next interval even if nothing changes.
    if (!outcome.isSaved) _write.isDirty = true;
    _notice.Hear(outcome);
}

// `lastTime` starts at -1, so work marked at 10 s waits (11 < 30), is taken at 29 s, and can next
// be taken at 59 s. A call that comes too early leaves `isDirty` set.
bool SaveProcessor::DelayedWork::Take(float now) {
    if (!isDirty || now - lastTime < _SAVE_INTERVAL) return false;
    isDirty = false;
    lastTime = now;
    return true;
}

void SaveProcessor::HandleInitSave() {
    std::optional<SaveDictionary> saved;
    try {
        saved = ReadSave();
    } catch (const UnopenableSave& failure) {
        return RefuseToStart(failure);
    }
    // Filled before MEvent_SaveIsRead goes out, so that its handlers find the records in place.
    GlobalData::Instance().saveDict = saved.value_or(SaveDictionary());
    Dispatch(MEvent_SaveIsRead{});
    if (!saved) CommonEventList::SaveSoon();
    AppLocal<SaveState>().isInited = true;
    Dispatch(MEvent_SaveInitCompleted{});
}

std::optional<SaveDictionary> SaveProcessor::ReadSave() {
    try {
        auto saved = _file->Read();
        if (saved) RequireReadable(*saved);
        return saved;
    } catch (const UnopenableSave&) {
        // UnopenableSave is a std::exception too. Without this earlier catch the next one would
        // set an unopenable save aside as damaged.
        throw;
    } catch (const std::exception& failure) {
        const std::string keptAt = _file->SetAside();
        Log::Info("The save is damaged ({}) and is kept as {}", failure.what(), keptAt);
        CommonUI::ShowAlert(Tr("存档已损坏"), Tr("无法读取存档，已开始新游戏。旧存档保存在：\n{0}", keptAt));
        return std::nullopt;
    }
}

// HandleInitSave returns straight after this, so `isInited` stays false and neither completion
// event is sent.
void SaveProcessor::RefuseToStart(const UnopenableSave& failure) {
    Log::Error("{}", failure.what());
    Application::Current().SetFailed();
    CommonUI::CloseLoading(nullptr);
    SaveFailureNotice::TellUnopenable(failure, Callback<>::Unowned([] { Application::Current().RequestQuit(); }));
}

void SaveProcessor::HandleGameSave() {
    // Before the save is read the dictionary is empty, and writing it would wipe the player's game.
    if (!IsInited()) return;
    try {
        _file->Write(TakeSnapshot());
        Log::Info("Save completed!");
    } catch (const std::exception& failure) {
        // Logging is enough here: Update also gets the outcome from the file and marks the write
        // as due again.
        Log::Error("save error: {}", failure.what());
    }
}

void SaveProcessor::SaveInBackground() {
    if (_saveProxy.unsupport()) {
        Dispatch(MEvent_GameSaveImmediately{});
    } else {
        _saveProxy.StartSave(TakeSnapshot());
    }
    Log::Info("Thread Save Completed!");
}

// Copies the dictionary, so the game may go on changing it during a background write. Numbers
// start at 1; if background snapshot 4 reaches the file after immediate snapshot 5, the file keeps
// 5.
SaveSnapshot SaveProcessor::TakeSnapshot() {
    return {GlobalData::Instance().saveDict, ++_snapshotCount};
}
