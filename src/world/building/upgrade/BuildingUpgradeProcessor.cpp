/*
 * Answers the upgrade events: it opens and closes the two windows, takes the money, changes the
 * building record and has the windows redraw. Levels take effect at once. A star takes two steps:
 * `StartResearch` pays and writes the end time, then a `BuildingStarUpTask` dispatches the event
 * that leads to `FinishResearch`. The record's `starUpTime` and the task's `endTime` describe the
 * same moment and have to move together. After a load, the tasks are built anew from the records.
 */
#include "world/building/upgrade/BuildingUpgradeProcessor.h"

#include "business/pay/TimeReduction.h"
#include "framework/clock/RealTimeTaskManager.h"
#include "progression/achievement/AchievementChecker.h"
#include "shell/audio/SfxUtils.h"
#include "shell/boot/CommonEventList.h"
#include "shell/config/BuildingStarConfig.h"
#include "shell/config/GlobalConfig.h"
#include "shell/config/Translate.h"
#include "shell/save/SaveEvents.h"
#include "shell/ui/Countdown.h"
#include "world/building/BuildingLookup.h"
#include "world/building/upgrade/BuildingStarUpTask.h"
#include "world/building/upgrade/LevelLadder.h"
#include "world/building/upgrade/StarResearch.h"
#include "world/scene/SceneData.h"

namespace {

/// Takes the money from the attraction's park, unless there is too little.
bool TryPay(const BuildingAbstractData& building, double cost) {
    // The money comes from the park that the attraction belongs to, which need not be the park on
    // screen. Cash equal to the cost is enough: 100 pays for 100 and leaves 0.
    SceneAbstractData& scene = GetSceneOf(building);
    if (cost > scene.cash()) return false;
    scene.AddCash(-cost);
    return true;
}

/// Null while no research of that attraction runs.
std::shared_ptr<BuildingStarUpTask> FindTask(const BuildingAbstractData& building) {
    // Tasks are matched by the building's index, so at most one research per index can be found,
    // and `StartResearch` relies on this to refuse a second one.
    for (const auto& task : RealTimeTaskManager::Instance().GetTask<BuildingStarUpTask>()) {
        if (task->buildingData.index == building.index) return task;
    }
    return nullptr;
}

// The task's constructor copies `starUpTime` into its own end time, so the record must hold the
// final value before this call.
void AddTask(BuildingAbstractData& building) {
    RealTimeTaskManager::Instance().Add(std::make_shared<BuildingStarUpTask>(building));
}

void RestoreResearches() {
    for (SceneAbstractData* scene : SceneData::Instance().GetScenes()) {
        for (BuildingAbstractData& building : scene->buildingDatas) {
            // The saved end time is what marks a research as running, so a record without one
            // needs no task.
            if (!StarResearch::IsRunning(building)) continue;
            // The star table may have lost the star that the research was for. A table without rows has failed to
            // load instead, which must not cost the research: it waits for a start whose table has the star.
            const bool hasStars = !BuildingStarConfig::Instance().GetBuildingCfgs(building.index).empty();
            if (hasStars && !StarResearch::GetNextStar(building)) {
                // Clearing the end time stops the record from counting as running. Otherwise the
                // star window would go on showing a countdown to a star that does not exist.
                building.starUpTime = BuildingAbstractData::kNoResearch;
            } else {
                // This is also the way for an attraction whose table has no rows. Its task then
                // has no length, and `FinishResearch` leaves the record alone as long as no next
                // star is found, so the end time stays for a later load.
                AddTask(building);
            }
        }
    }
}

void ReportStar(const BuildingAbstractData& building, int star) {
    AchievementChecker::CheckHandleTrigger(
        {AchievementType::BuildingStarUp},
        {.sceneName = building.GetSceneName(), .buildingId = building.index, .level = star});
}

}  // namespace

// `FinishResearch` is reached by the event that `BuildingStarUpTask` dispatches when it ends.
// `RestoreResearches` waits for the save to be ready, because it walks the parks' saved buildings.
EventRoutes BuildingUpgradeProcessor::listenModuleEvents() {
    return {
        On(&BuildingUpgradeProcessor::OpenLevelUp),
        On<MEvent_BuildingUILevelUpClose>([this] { _uiLevel.Close(); }),
        On(&BuildingUpgradeProcessor::BuyLevels),
        On(&BuildingUpgradeProcessor::OpenStarUp),
        On<MEvent_BuildingUIStarUpClose>([this] { _uiStar.Close(); }),
        On(&BuildingUpgradeProcessor::StartResearch),
        On(&BuildingUpgradeProcessor::ShortenResearch),
        On(&BuildingUpgradeProcessor::FinishResearch),
        On<MEvent_SaveInitCompleted>(&RestoreResearches),
    };
}

void BuildingUpgradeProcessor::OpenLevelUp(const MEvent_BuildingUILevelUpOpen& event) {
    BuildingAbstractData* building = GetBuildingOnSlot(event.slotIndex);
    if (!building) return;
    // The slot index is copied into the callback, which must not depend on the event still
    // existing. The opened event comes after `InitData`, so its listeners find the window already
    // filled.
    _uiLevel.Open([building, slotIndex = event.slotIndex](UIBuildingLevelUp& view) {
        view.InitData(*building, slotIndex);
        Dispatch(MEvent_BuildingUILevelUpOpened{});
    });
}

void BuildingUpgradeProcessor::BuyLevels(const MEvent_BuildingSendLevelUp& event) {
    BuildingAbstractData& building = *event.buildingData;
    const LevelLadder ladder(building.index, building.level);
    // The target is checked before any money moves. At level 5 with a top level of 20, only
    // targets from 6 to 20 pass, so a request that is repeated after the purchase is refused
    // instead of paid again.
    if (event.targetLv <= building.level || event.targetLv > ladder.GetTopLevel()) return;
    if (!TryPay(building, ladder.GetCost(event.targetLv))) return;

    building.level = event.targetLv;
    AchievementChecker::CheckHandleTrigger({AchievementType::BuildingLevelUp}, {.sceneName = building.GetSceneName()});
    SfxUtils::Play("sfx_levelup");
    // The window is redrawn after the level has changed, since it reads the record. It may be
    // closed by now, hence the test.
    if (_uiLevel) _uiLevel->RefreshUI();
    CommonEventList::SaveSoonAndRefreshHUD();
    Dispatch(MEvent_BuildingLevelUp{.buildingIndex = building.index});
}

void BuildingUpgradeProcessor::OpenStarUp(const MEvent_BuildingUIStarUpOpen& event) {
    BuildingAbstractData* building = GetBuildingOnSlot(event.slotIndex);
    if (!building) return;
    _uiStar.Open(
        [building, slotIndex = event.slotIndex](UIBuildingStarUp& view) { view.InitData(*building, slotIndex); });
}

void BuildingUpgradeProcessor::StartResearch(const MEvent_BuildingSendStarUp& event) {
    BuildingAbstractData& building = *event.buildingData;
    const BuildingStarConfigData* next = StarResearch::GetNextStar(building);
    // The order matters: `TryPay` takes the money as it answers, so it comes last. With no next
    // star or with a research already running, the condition ends before anything is paid.
    if (!next || FindTask(building) || !TryPay(building, next->cost)) return;

    const int64_t duration = StarResearch::GetDuration(*next);
    // The end is an absolute time: a research of 600 seconds that starts at second 1000 is stored
    // as 1600. It is written before `AddTask`, which copies it.
    building.starUpTime = TimeUtil::GetCurrentSec2019() + duration;
    AddTask(building);
    if (_uiStar) _uiStar->RefreshUI();
    CommonEventList::SaveSoonAndRefreshHUD();
    // The star reported here is the one being researched, while `building.star` still holds the
    // old rank.
    ReportStar(building, next->star);
    OfferFirstVideo(building, duration);
}

void BuildingUpgradeProcessor::OfferFirstVideo(BuildingAbstractData& building, int64_t duration) {
    const std::string offer = Tr("共需要{0}", FormatCountdown(duration)) + "," +
                              Tr("看广告可以减少{0}%升级时间", GlobalConfig::Instance().adStarUpTimeFirst);
    // Accepting dispatches an event instead of shortening directly. `ShortenResearch` then looks
    // up the star and the task afresh, so an answer that comes after the research has ended does
    // nothing.
    const auto accept = [&building] {
        Dispatch(MEvent_BuildingReduceStarUpTime{.buildingData = &building, .reduceType = TimeReduceType::AD_First});
    };
    CommonUI::ShowADConfirm(Tr("确认"), offer, true, {this, accept});
}

void BuildingUpgradeProcessor::ShortenResearch(const MEvent_BuildingReduceStarUpTime& event) {
    const BuildingAbstractData& building = *event.buildingData;
    const BuildingStarConfigData* next = StarResearch::GetNextStar(building);
    const std::shared_ptr<BuildingStarUpTask> task = FindTask(building);
    // Both are needed: the star's row gives the full research time for the terms, and the task
    // holds the end that is to be moved.
    if (!next || !task) return;

    const TimeReduction::Terms terms{.costTime = next->costTime,
                                     .firstVideoPercent = GlobalConfig::Instance().adStarUpTimeFirst,
                                     .videoReason = "StarUp"};
    // The callback owns a share of the task, which keeps it alive until the sale is through. It
    // copies the task's end into the record before the redraw, because the window works out the
    // time left from the record.
    const auto follow = [this, task](double /*seconds*/) {
        task->buildingData.starUpTime = task->endTime;
        if (_uiStar) _uiStar->RefreshUI();
    };
    TimeReduction::Sell(event.reduceType, task, terms, {this, follow});
}

void BuildingUpgradeProcessor::FinishResearch(const MEvent_BuildingStarUp& event) {
    BuildingAbstractData& building = *event.buildingData;
    // The record may have no further star when the event arrives, for instance when its table has
    // no rows. The rank must not rise then.
    if (!StarResearch::GetNextStar(building)) return;

    // Rank and end time both change before the windows redraw. From rank 2 the windows then show
    // rank 3 with no research running, and the report below names star 3.
    ++building.star;
    building.starUpTime = BuildingAbstractData::kNoResearch;
    SfxUtils::Play("sfx_starup");
    if (_uiStar) _uiStar->RefreshUI();
    if (_uiLevel) _uiLevel->RefreshUI();
    CommonEventList::SaveSoon();
    // Once more, because a restart forgets the report that was made when the research began.
    ReportStar(building, building.star);
    Dispatch(MEvent_BuildingStarUpCompleted{});
}
