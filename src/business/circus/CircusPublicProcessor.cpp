/*
 * Sells publicity campaigns for the park's money and keeps their records and clock tasks in step.
 * An offer checks the price and asks about a video, and either answer can lead to StartCampaign,
 * which pays, stops the running campaign, writes the new end time to publicMap and adds a task for
 * it. When that task ends, its event arrives at EndCampaign, which clears the record. After the
 * save is loaded, the tasks are rebuilt from publicMap.
 */
#include "business/circus/CircusPublicProcessor.h"

#include <algorithm>
#include <cmath>

#include "business/circus/CircusPublicTask.h"
#include "business/circus/CircusUtils.h"
#include "business/circus/UITabCircusPublic.h"
#include "framework/clock/RealTimeTaskManager.h"
#include "progression/achievement/AchievementChecker.h"
#include "shell/ads/ADManager.h"
#include "shell/boot/CommonEventList.h"
#include "shell/config/DevPublicConfig.h"
#include "shell/config/Translate.h"
#include "world/scene/SceneData.h"

namespace {

// The cost is in minutes of income, so prices grow with the park: a cost of 5 at an income of 200
// a minute is 1000.
double GetPrice(const DevPublicConfigData& row, const SceneAbstractData& scene) {
    return row.cost * CircusUtils::GetMinIncome(&scene);
}

/// Tells the player when there is too little.
bool RequireMoney(const SceneAbstractData& scene, double price) {
    if (scene.cash() >= price) return true;
    CommonUI::ShowAlert(Tr("提示"), Tr("你钱不够"));
    return false;
}

/// The tab is in the circus window as well as in the publicity window.
void RefreshTabs() {
    for (const auto& tab : LayerManager::uiContainer().GetPopUpLayer().GetComponentsInChildren<UITabCircusPublic>()) {
        tab->RefreshUI(SceneData::Current());
    }
}

void AddTask(SceneAbstractData& scene, int index, int64_t end) {
    auto task = std::make_shared<CircusPublicTask>();
    task->sceneData = &scene;
    task->publicIndex = index;
    task->endTime = end;
    // The record holds an end time but not whether a video doubled the run, so the length is set
    // to the doubled one in both cases. An index without a row still gets its task.
    if (const DevPublicConfigData* row = DevPublicConfig::Instance().GetCfg(index)) {
        task->length = CircusPublicTask::GetLongest(*row);
    }
    RealTimeTaskManager::Instance().Add(std::move(task));
}

void RestoreCampaigns() {
    for (SceneAbstractData* scene : SceneData::Instance().GetScenes()) {
        for (const auto& [index, end] : scene->publicMap) {
            if (end != SceneAbstractData::kNotRunning) AddTask(*scene, index, end);
        }
    }
}

void StopCampaigns(SceneAbstractData& scene) {
    // GetPublicEffect uses the first running entry that it meets, so an entry left running here
    // could hide the new campaign.
    for (const DevPublicConfigData& row : DevPublicConfig::Instance().publicList)
        scene.publicMap[row.index] = SceneAbstractData::kNotRunning;
    for (const auto& task : RealTimeTaskManager::Instance().GetTask<CircusPublicTask>())
        task->endTime = SceneAbstractData::kNotRunning;
}

void EndCampaign(const MEvent_CircusPublicEnd& event) {
    // The task that ended has left the manager, so one that is still there belongs to a newer run.
    const auto isNewerRun = [&](const auto& task) {
        return task->sceneData == event.sceneData && task->publicIndex == event.index;
    };
    // Without this return, the late end of a stopped run would clear the end time that a restart
    // of the same campaign has just written.
    if (std::ranges::any_of(RealTimeTaskManager::Instance().GetTask<CircusPublicTask>(), isNewerRun)) return;
    event.sceneData->publicMap[event.index] = SceneAbstractData::kNotRunning;
    CommonEventList::SaveSoon();
    RefreshTabs();
}

}  // namespace

EventRoutes CircusPublicProcessor::listenModuleEvents() {
    return {
        On<MEvent_CircusPublicUIOpen>(&CircusPublicProcessor::OpenWindow),
        On<MEvent_CircusPublicUIClose>(&CircusPublicProcessor::CloseWindow),
        On(&CircusPublicProcessor::OfferCampaign),
        On<MEvent_CircusPublicEnd>(EndCampaign),
        On<MEvent_SaveInitCompleted>(RestoreCampaigns),
    };
}

void CircusPublicProcessor::OpenWindow() {
    _uiPublic.Open([](UICircusPublic& view) { view.uiPublic->RefreshUI(SceneData::Current()); });
}

void CircusPublicProcessor::CloseWindow() {
    _uiPublic.Close();
    // Listeners get the same event as at the end of an idle check.
    Dispatch(MEvent_CircusIdleCheckOver{});
}

void CircusPublicProcessor::OfferCampaign(const MEvent_CircusSendPublic& event) {
    const DevPublicConfigData* row = DevPublicConfig::Instance().GetCfg(event.index);
    SceneAbstractData* scene = event.sceneData;
    if (!row || !RequireMoney(*scene, GetPrice(*row, *scene))) return;
    // The answer comes later, so the callbacks keep pointers to the row and the scene, and both
    // must stay in place until then.
    CommonUI::ShowADConfirm(Tr("提示"), Tr("是否要观看广告以获得双倍宣传时间?"), true,
                            {this, [this, row, scene] { StartAfterVideo(*row, *scene); }},
                            {this, [this, row, scene] { StartCampaign(*row, *scene, false); }}, Tr("观看广告"));
}

void CircusPublicProcessor::StartAfterVideo(const DevPublicConfigData& row, SceneAbstractData& scene) {
    // If this choice gets number 7 and another campaign starts before the reward arrives, the
    // number moves on to 8 and the reward does nothing.
    const auto start = [this, &row, &scene, choice = ++_latestChoice] {
        if (choice == _latestChoice) StartCampaign(row, scene, true);
    };
    ADManager::Instance().PlayAD({this, start}, "PublicDuration");
}

void CircusPublicProcessor::StartCampaign(const DevPublicConfigData& row, SceneAbstractData& scene, bool isDouble) {
    // Raised before the money check, so even a start that fails for lack of money voids a video's
    // pending reward.
    ++_latestChoice;
    // The income may have changed since the offer, so the price is worked out and checked again.
    const double price = GetPrice(row, scene);
    if (!RequireMoney(scene, price)) return;
    scene.AddCash(-price);
    // This must come before the new record and task are made, or it would stop them too.
    StopCampaigns(scene);

    // A duration of 600 ends 600 seconds from now, or 1200 after a video.
    const int64_t end = TimeUtil::GetCurrentSec2019() + std::llrint(isDouble ? 2 * row.duration : row.duration);
    scene.publicMap[row.index] = end;
    ++scene.publicTimesMap[row.index];
    AddTask(scene, row.index, end);

    AchievementChecker::CheckHandleTrigger({AchievementType::PublicTimes}, {.sceneName = scene.sceneName});
    CommonEventList::SaveSoonAndRefreshHUD();
    RefreshTabs();
}
