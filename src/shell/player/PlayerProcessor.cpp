/*
 * Carries the "Player" record between the save and `PlayerData` when the save events ask for it,
 * and polls for a change of day.
 */
#include "shell/player/PlayerProcessor.h"

#include "engine/core/Log.h"
#include "framework/clock/TimeUtil.h"
#include "shell/boot/CommonEventList.h"
#include "shell/player/PlayerData.h"
#include "shell/save/SaveEvents.h"
#include "shell/save/SaveLimits.h"
#include "shell/save/SaveRecords.h"

EventRoutes PlayerProcessor::listenModuleEvents() {
    return {
        On<MEvent_SaveIsRead>(&PlayerProcessor::ReadRecord),
        On<MEvent_GameSaveFlushImmediately>(&PlayerProcessor::WriteRecord),
    };
}

void PlayerProcessor::Update() {
    const float now = TimeUtil::shareRealTimeSincePlay();
    // Since `_lastOnlineTime` starts at minus the interval, the first check comes as soon as the
    // clock passes 0, and later ones more than 30 seconds apart.
    if (now - _lastOnlineTime <= _CHECK_ONLINE_INTERVAL) return;
    _lastOnlineTime = now;

    PlayerData& player = PlayerData::Instance();
    const int64_t today = TimeUtil::GetTodaySec2019();
    if (!player.isInited || player.lastExchangeTodaySec == today) return;
    // Stamped before the event goes out, so that a flush made by a listener already stores the new
    // day.
    player.lastExchangeTodaySec = today;
    Dispatch(MEvent_DayIsPass{});
    CommonEventList::SaveSoon();
}

void PlayerProcessor::ReadRecord() {
    PlayerData& player = PlayerData::Instance();
    if (auto saved = ReadSaveRecord<PlayerSaveData>(PLAYER_SAVE_KEY)) {
        KeepWithinLimits(*saved);
        player.saveData = std::move(*saved);
        player.Init();
        Log::Info("Player save read!");
    } else {
        player.InitNew();
        // Puts the starting values into the save at once, so the record exists from here on.
        WriteRecord();
        Log::Info("Player save created!");
    }
}

void PlayerProcessor::WriteRecord() {
    PlayerData& player = PlayerData::Instance();
    player.Flush();
    WriteSaveRecord(PLAYER_SAVE_KEY, player.saveData);
}
