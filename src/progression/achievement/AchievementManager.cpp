/*
 * Holds the unclaimed achievements for a scene. `InitByScene` empties the list and `Step` reads
 * one row at a time; when no row is left, it sorts the list and announces it with
 * `MEvent_AchievementUpdate`. `Update` takes one step a frame, while `ForceInitAll` takes all that
 * remain at once. Progress reports go through the checker, and the same event follows when a
 * condition has just been met.
 */
#include "progression/achievement/AchievementManager.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Log.h"
#include "framework/module/ModuleEventManager.h"
#include "progression/achievement/AchievementData.h"
#include "progression/achievement/AchievementEvents.h"
#include "shell/config/AchievementConfig.h"

void AchievementManager::InitByScene(std::string sceneName) {
    _sceneName = std::move(sceneName);
    _readIndex = 0;
    _isInitAll = false;
    achieveDatas.clear();
    Step();
}

void AchievementManager::ForceInitAll() {
    while (!_isInitAll) Step();
}

void AchievementManager::Update() {
    // `InitByScene` takes a step itself, so the frame number keeps `Update` from taking a second
    // one in that frame.
    if (!_isInitAll && _lastStepFrame != Application::Current().GetFrameTime().count) Step();
}

void AchievementManager::Step() {
    _lastStepFrame = Application::Current().GetFrameTime().count;
    // The index moves on even when the row turns out to be claimed or faulty, so a skipped row
    // cannot hold up the list.
    const auto* row = ElementAt(AchievementConfig::Instance().GetAchievementCfgs(_sceneName), _readIndex++);
    if (!row) {
        _isInitAll = true;
        SortShowDatas();
        Dispatch(MEvent_AchievementUpdate{});
        Log::Info("Achieve all inited");
        return;
    }
    if (AchievementData::Instance().IsClaimed(row->index)) return;
    if (auto record = _factory.CreateShowData(row->map, row->GetArguments())) {
        // Set before the record joins the list, because sorting and removing follow this pointer
        // without a check.
        record->achievementCfg = row;
        achieveDatas.push_back(std::move(record));
    }
}

void AchievementManager::SortShowDatas() {
    std::ranges::stable_sort(achieveDatas, {}, [this](const auto& record) {
        const AchievementConfigData& row = *record->achievementCfg;
        // False sorts before true: claimable records first, then this scene's rows, with those for
        // "all" behind the other scenes' and `sort` deciding the rest.
        return std::tuple(!record->HasReward(), row.map != _sceneName, row.map == "all", row.sort);
    });
}

void AchievementManager::RemoveAchievement(const AchievementConfigData& cfgData) {
    const auto found = std::ranges::find(achieveDatas, cfgData.index,
                                         [](const auto& record) { return record->achievementCfg->index; });
    // Erasing destroys the record, so pointers to it end here.
    if (found != achieveDatas.end()) achieveDatas.erase(found);
}

Ref<AchievementShowData> AchievementManager::FindFirst(bool hasReward) const {
    const auto found = std::ranges::find(achieveDatas, hasReward, &AchievementShowData::HasReward);
    return found != achieveDatas.end() ? found->get() : nullptr;
}

void AchievementManager::CheckHandleTrigger(AchievementTypes achievementTypes, const AchievementTrigger& trigger) {
    bool changed = false;
    for (const AchievementType type : achievementTypes) {
        const auto check = _checker.FindCheck(type);
        if (check && !changed) changed = check(type, achieveDatas, trigger);
    }
    if (changed) Dispatch(MEvent_AchievementUpdate{});
}
