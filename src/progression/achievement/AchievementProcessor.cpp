/*
 * Connects the achievements with the game's events: it reads and writes their save record, builds
 * the list when a scene is entered, pays claims and keeps an open window up to date. The save has
 * to be read before a scene is entered, because building the list asks `AchievementData` which
 * rows are claimed. A claim is paid, noted as claimed and taken off the list before the update
 * event goes out, so listeners see the finished state.
 */
#include "progression/achievement/AchievementProcessor.h"

#include "engine/core/Log.h"
#include "progression/achievement/AchievementData.h"
#include "progression/achievement/AchievementManager.h"
#include "shell/audio/SfxUtils.h"
#include "shell/boot/CommonEventList.h"
#include "shell/config/AchievementConfig.h"
#include "shell/player/PlayerData.h"
#include "shell/save/SaveRecords.h"
#include "shell/start/StartEvents.h"
#include "world/scene/SceneData.h"

namespace {

// Diamonds go to the player whatever the scene. Cash goes to the scene that the row names, which
// need not be the current one, and is added to its history as well.
void PayReward(const AchievementConfigData& row) {
    if (row.style == AchievementConfig::STYLE_DIAMOND) {
        PlayerData::Instance().gold += row.reward;
        SfxUtils::Play("sfx_diamond");
    } else if (SceneAbstractData* scene = SceneData::Instance().GetScene(row.map);
               scene && row.style == AchievementConfig::STYLE_CASH) {
        scene->AddCash(row.reward);
        scene->SetHistoryCash(scene->historyCash() + row.reward);
        SfxUtils::Play("sfx_enterget");
    }
}

}  // namespace

EventRoutes AchievementProcessor::listenModuleEvents() {
    return {
        On<MEvent_SaveIsRead>(&AchievementProcessor::ReadRecord),
        On<MEvent_GameSaveFlushImmediately>(&AchievementProcessor::WriteRecord),
        On<MEvent_StartEnterGameScene>(&AchievementProcessor::EnterScene),
        On(&AchievementProcessor::Claim),
        On<MEvent_HUDSwitchLanguage>(&AchievementProcessor::SwitchLanguage),
        On<MEvent_AchievementUIOpen>([this] { _uiAchievement.Open(&UIAchievement::RefreshUI); }),
        On<MEvent_AchievementUIClose>(&AchievementProcessor::CloseWindow),
        On<MEvent_AchievementUpdate>(&AchievementProcessor::RefreshWindow),
    };
}

void AchievementProcessor::ReadRecord() {
    AchievementData& data = AchievementData::Instance();
    if (auto saved = ReadSaveRecord<AchievementSaveData>(ACHIEVEMENT_SAVE_KEY)) {
        data.saveData = std::move(*saved);
        data.Init();
        Log::Info("Achievement save read!");
    } else {
        data.InitNew();
        // Without a saved record, the fresh state is written at once, so that one exists from then
        // on.
        WriteRecord();
        Log::Info("Achievement save created!");
    }
}

void AchievementProcessor::WriteRecord() {
    AchievementData& data = AchievementData::Instance();
    // Must come before the writing, which takes `saveData` and would otherwise store the state of
    // the last flush.
    data.Flush();
    WriteSaveRecord(ACHIEVEMENT_SAVE_KEY, data.saveData);
}

void AchievementProcessor::EnterScene() {
    AchievementManager::Instance().InitByScene(PlayerData::Instance().currentScene);
    // Reads all remaining rows now, so the list is complete and sorted when this returns.
    AchievementManager::Instance().ForceInitAll();
}

void AchievementProcessor::Claim(const MEvent_AchievementGet& event) {
    if (!event.showData || !event.showData->HasReward()) return;
    // The row belongs to the configuration and not to the record, so it can still be used after
    // `RemoveAchievement` has destroyed the record.
    const AchievementConfigData& row = *event.showData->achievementCfg;
    AchievementData& data = AchievementData::Instance();
    // A second request for the same index pays nothing.
    if (data.IsClaimed(row.index)) return;

    PayReward(row);
    // Keeps the row out of the next list, and counts towards the claim that needs a video.
    data.achievementMap[row.index] = 1;
    AchievementManager::Instance().RemoveAchievement(row);
    Dispatch(MEvent_AchievementUpdate{});
    CommonEventList::SaveSoonAndRefreshHUD();
}

void AchievementProcessor::SwitchLanguage() {
    // Names are translated when the records are made, so a new language needs new records. The
    // list then grows frame by frame, and the update event at its end refreshes the window again.
    AchievementManager::Instance().InitByScene(PlayerData::Instance().currentScene);
    RefreshWindow();
}

void AchievementProcessor::CloseWindow() {
    _uiAchievement.Close();
    Dispatch(MEvent_CircusIdleCheckOver{});
}

void AchievementProcessor::RefreshWindow() {
    // Updates also arrive while no window is open.
    if (_uiAchievement) _uiAchievement->RefreshUI();
}
