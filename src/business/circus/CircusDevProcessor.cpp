#include "business/circus/CircusDevProcessor.h"

#include <cmath>

#include "business/circus/CircusDevTask.h"
#include "business/parklevel/ParkLevelEvents.h"
#include "business/pay/TimeReduction.h"
#include "framework/clock/RealTimeTaskManager.h"
#include "progression/achievement/AchievementChecker.h"
#include "progression/achievement/AchievementEvents.h"
#include "shell/boot/CommonEventList.h"
#include "shell/config/DevConfig.h"
#include "shell/config/GlobalConfig.h"
#include "shell/config/Translate.h"
#include "shell/ui/widgets/UITabLoad.h"
#include "world/scene/SceneData.h"

namespace {

/// The row of the branch's level, or of one that many levels above it. Null when there is none.
const DevConfigData* FindRow(const SceneAbstractData& scene, const std::string& devType, int levelsAbove = 0) {
    const int* level = FindValue(scene.devLevels, devType);
    return level ? ElementAt(DevConfig::Instance().GetCfgList(devType), *level + levelsAbove) : nullptr;
}

bool IsDeveloping(const SceneAbstractData& scene, const std::string& devType) {
    return ValueOr(scene.devUpTime, devType, SceneAbstractData::kNotRunning) != SceneAbstractData::kNotRunning;
}

void AddTask(SceneAbstractData& scene, const std::string& devType) {
    auto task = std::make_shared<CircusDevTask>();
    task->sceneData = &scene;
    task->devType = devType;
    task->endTime = std::llrint(scene.devUpTime[devType]);
    if (const DevConfigData* row = FindRow(scene, devType)) task->length = CircusDevTask::GetLongest(*row);
    RealTimeTaskManager::Instance().Add(std::move(task));
}

std::shared_ptr<CircusDevTask> FindTask(const SceneAbstractData& scene, const std::string& devType) {
    for (const auto& task : RealTimeTaskManager::Instance().GetTask<CircusDevTask>()) {
        if (task->devType == devType && task->sceneData->sceneName == scene.sceneName) return task;
    }
    return nullptr;
}

void RestoreTasks() {
    for (SceneAbstractData* scene : SceneData::Instance().GetScenes()) {
        for (const auto& [devType, end] : scene->devUpTime) {
            if (end != SceneAbstractData::kNotRunning) AddTask(*scene, devType);
        }
    }
}

void ReportLevel(const SceneAbstractData& scene, const std::string& devType, int level) {
    AchievementChecker::CheckHandleTrigger({AchievementType::DevLevelUp},
                                           {.sceneName = scene.sceneName, .devType = devType, .level = level});
}

}  // namespace

EventRoutes CircusDevProcessor::listenModuleEvents() {
    return {
        On(&CircusDevProcessor::OpenWindow),
        On<MEvent_CircusUIDevClose>([this] { _uiDev.Close(); }),
        On(&CircusDevProcessor::StartDevelopment),
        On(&CircusDevProcessor::FinishDevelopment),
        On<MEvent_SaveInitCompleted>(RestoreTasks),
        On(&CircusDevProcessor::ReduceTime),
        On<MEvent_AchievementUpdate>([] {}),
        On<MEvent_ParkLevelUp>(&CircusDevProcessor::RefreshWindow),
        On<MEvent_SceneUnload>([this] { _uiDev.Close(); }),
    };
}

void CircusDevProcessor::OpenWindow(const MEvent_CircusUIDevOpen& event) {
    _uiDev.Open([tabIndex = event.tabIndex](UICircusDev& view) {
        view.RefreshDevTab();
        if (tabIndex != 0) view.tabLoad->SetCurrentIndex(tabIndex);
    });
}

void CircusDevProcessor::RefreshWindow() {
    if (_uiDev) _uiDev->RefreshUI();
}

void CircusDevProcessor::RefreshDevTab() {
    if (_uiDev) _uiDev->RefreshDevTab();
}

void CircusDevProcessor::StartDevelopment(const MEvent_CircusSendDevUp& event) {
    SceneAbstractData& scene = *event.sceneData;
    const DevConfigData* row = FindRow(scene, event.devType);
    const bool isTop = !FindRow(scene, event.devType, 1);
    if (!row || isTop || IsDeveloping(scene, event.devType) || scene.cash() < row->cost) return;

    scene.AddCash(-row->cost);
    scene.devUpTime[event.devType] = static_cast<double>(TimeUtil::GetCurrentSec2019() + std::llrint(row->costTime));
    AddTask(scene, event.devType);
    RefreshDevTab();
    CommonEventList::SaveSoonAndRefreshHUD();
    ReportLevel(scene, event.devType, row->level + 1);
    OfferFirstVideo(scene, event.devType, row->costTime);
}

void CircusDevProcessor::OfferFirstVideo(SceneAbstractData& scene, const std::string& devType, float costTime) {
    const std::string offer = Tr("共需要{0}秒", std::llrint(costTime)) + "," +
                              Tr("现在看广告可以减少{0}%升级时间", GlobalConfig::Instance().adDevUpTimeFirst);
    const MEvent_CircusReduceDevUpTime request{
        .sceneData = &scene, .devType = devType, .reduceType = TimeReduceType::AD_First};
    CommonUI::ShowADConfirm(Tr("确认"), offer, true, {this, [request] { Dispatch(request); }});
}

void CircusDevProcessor::FinishDevelopment(const MEvent_CircusDevUp& event) {
    SceneAbstractData& scene = *event.sceneData;
    scene.devUpTime[event.devType] = SceneAbstractData::kNotRunning;
    if (FindRow(scene, event.devType, 1)) ++scene.devLevels[event.devType];
    RefreshDevTab();
    CommonEventList::SaveSoon();
    // The report made at the start does not outlast a restart.
    ReportLevel(scene, event.devType, ValueOr(scene.devLevels, event.devType, 0));
}

void CircusDevProcessor::ReduceTime(const MEvent_CircusReduceDevUpTime& event) {
    const SceneAbstractData& scene = *event.sceneData;
    const DevConfigData* row = FindRow(scene, event.devType);
    const auto task = FindTask(scene, event.devType);
    if (!row || !IsDeveloping(scene, event.devType) || !task) return;

    const bool isFirst = event.reduceType == TimeReduceType::AD_First;
    const TimeReduction::Terms terms{.costTime = row->costTime,
                                     .firstVideoPercent = GlobalConfig::Instance().adDevUpTimeFirst,
                                     .videoReason = isFirst ? "DevUpReduceFirst" : "DevUpReduce"};
    const auto follow = [task](double seconds) { task->sceneData->devUpTime[task->devType] -= seconds; };
    TimeReduction::Sell(event.reduceType, task, terms, {this, follow});
}
