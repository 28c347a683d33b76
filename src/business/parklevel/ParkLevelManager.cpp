/*
 * Builds a scene's ladder of levels and moves the scene up it. `InitByScene` starts a timer whose
 * steps each add a level; when the rows run out, the timer stops and the ladder is judged. From
 * then on `CheckHandleTrigger` feeds progress to the levels ahead and calls `CheckLevelUp` if
 * something changed. A rise updates the scene's level, then its unlocked functions, and then
 * dispatches the event.
 */
#include "business/parklevel/ParkLevelManager.h"

#include <algorithm>

#include "business/parklevel/ParkLevelEvents.h"
#include "engine/core/Log.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/ParkLevelConfig.h"
#include "shell/config/Translate.h"
#include "shell/config/UnlockConfig.h"
#include "shell/player/PlayerData.h"
#include "shell/ui/CommonUI.h"
#include "world/scene/SceneData.h"

void ParkLevelManager::InitByScene(std::string sceneName) {
    _sceneName = std::move(sceneName);
    _isInitAll = false;
    levelDatas.clear();
    _warmUp.Repeat(0);
    // Builds the first level now, without waiting for the first interval.
    Step();
}

// Ends because each step either adds a row or, past the last one, sets the flag. On a finished
// ladder it does nothing.
void ParkLevelManager::ForceInitAll() {
    while (!_isInitAll) Step();
}

void ParkLevelManager::Step() {
    // The number of levels built is also the index of the next row: with 2 built, row 2 is the
    // third level.
    if (const auto* row = ElementAt(ParkLevelConfig::Instance().GetSceneCfgs(_sceneName), std::ssize(levelDatas))) {
        levelDatas.emplace_back(*row, _factory);
        return;
    }
    _warmUp.Stop();
    _isInitAll = true;
    CheckLevelUp();
    Log::Info("Park level all inited");
}

std::span<const CircusParkLevelData> ParkLevelManager::GetLevelsAhead() const {
    if (levelDatas.empty()) return {};
    const int level = SceneData::Instance().GetScene(_sceneName)->level;
    // At level 2 the span starts at index 2, the third level. The clamp matters while the ladder
    // is still short: level 5 with 3 built gives an empty span instead of an offset out of range.
    return std::span(levelDatas).subspan(std::clamp<ptrdiff_t>(level, 0, std::ssize(levelDatas)));
}

void ParkLevelManager::CheckLevelUp() {
    const auto ahead = GetLevelsAhead();
    // Picks the first met level, not strictly the next one: from level 1, with 2 unmet and 3 met,
    // the scene goes to 3.
    const auto reached = std::ranges::find_if(ahead, &CircusParkLevelData::IsLevelUp);
    if (reached == ahead.end()) return;

    SceneAbstractData& scene = *SceneData::Instance().GetScene(_sceneName);
    scene.level = reached->cfg->level;
    // All of them, because a level may have been skipped.
    RebuildUnlockFuncs(scene);
    // Sent last, so that listeners find the new level and its functions in place.
    Dispatch(MEvent_ParkLevelUp{});
}

void ParkLevelManager::CheckHandleTrigger(AchievementTypes achievementTypes, const AchievementTrigger& trigger) {
    bool changed = false;
    for (const AchievementType type : achievementTypes) {
        const auto check = _checker.FindCheck(type);
        if (!check || changed) continue;
        // `|=` does not short-circuit, so each level ahead gets the trigger even after an earlier
        // one has changed.
        for (const CircusParkLevelData& level : GetLevelsAhead()) changed |= check(type, level.showDatas, trigger);
    }
    if (changed) CheckLevelUp();
}

bool ParkLevelManager::FuncCanCall(const std::string& sceneName, const std::string& funcIndex) const {
    if (!ParkLevelConfig::Instance().HasUnlockItem(sceneName, funcIndex)) return true;
    const SceneAbstractData* scene = SceneData::Instance().GetScene(sceneName);
    // An unknown scene counts as locked. Only the presence of the key matters, not its value.
    return scene && scene->unlockFuncs.contains(funcIndex);
}

void ParkLevelManager::FuncShowNeedUnlock(const std::string& funcIndex) const {
    if (const auto* function = UnlockConfig::Instance().GetCfg(funcIndex)) {
        CommonUI::ShowToast(Tr("尚未解锁{0},请先提升乐园等级", Tr(function->name)));
    }
}

bool ParkLevelManager::RequireFunc(const std::string& funcIndex) const {
    if (FuncCanCall(PlayerData::Instance().currentScene, funcIndex)) return true;
    FuncShowNeedUnlock(funcIndex);
    return false;
}

void ParkLevelManager::RebuildUnlockFuncs(SceneAbstractData& scene) {
    // Cleared first, so a function that the table no longer grants at this level does not linger.
    scene.unlockFuncs.clear();
    const auto& rows = ParkLevelConfig::Instance().GetSceneCfgs(scene.sceneName);
    // Level 3 collects rows 0, 1 and 2. The second bound covers a scene whose level exceeds the
    // table.
    for (int position = 0; position < scene.level && position < std::ssize(rows); ++position) {
        for (const std::string& function : rows[position].unlockFuncs) scene.unlockFuncs[function] = true;
    }
}
