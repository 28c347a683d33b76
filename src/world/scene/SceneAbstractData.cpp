/*
 * Makes a scene record from the tables or from a save, and copies it back into save data. Both
 * ways in fill gaps through the CheckCreate helpers, which leave saved entries in place. Later
 * changes to the lifetime totals go through SetHistory, which decides whether the achievements
 * hear of them.
 */
#include "world/scene/SceneAbstractData.h"

#include "framework/clock/TimeUtil.h"
#include "progression/achievement/AchievementChecker.h"
#include "shell/GlobalData.h"
#include "shell/config/BuildingConfig.h"
#include "shell/config/DevConfig.h"
#include "shell/config/DevPublicConfig.h"
#include "shell/config/GlobalConfig.h"
#include "shell/config/MatchConfig.h"
#include "shell/config/SceneConfig.h"
#include "shell/config/SlotConfig.h"
#include "world/scene/SceneSaveSingleData.h"

std::unique_ptr<SceneAbstractData> SceneAbstractData::CreateNew(const SceneConfigData& sceneCfg) {
    auto scene = std::make_unique<SceneAbstractData>();
    // Must come before AddSlots, which passes this name to every slot.
    scene->sceneName = sceneCfg.name;
    scene->AddSlots(CreateSlots(sceneCfg.name));
    scene->buildingDatas = CreateBuilding(sceneCfg.name);
    scene->_cash = sceneCfg.startMoney;
    scene->_repute = sceneCfg.startRepute;
    // Writing 0 past the setters replaces the unfilled mark, so the very first gain in a new scene
    // is already reported.
    scene->_historyCash = scene->_historyRepute = 0;
    scene->_historyPeople = scene->_historyClickHall = 0;
    scene->lastSaveTime = TimeUtil::GetCurrentSec2019();
    scene->enterTime = -1;
    scene->satisfaction = GlobalConfig::Instance().satisBase;
    // The history is still unfilled here, so the starting value is stored without a report.
    scene->SetHistorySatisfaction(scene->satisfaction);
    scene->matchReward = -1;
    // Reads `enterTime`, which must be set by now: with a first goal day of 30 the match falls at
    // 29 on the play clock.
    scene->nextMatchTime = scene->enterTime + MatchConfig::Instance().firstGoalDay;
    scene->CheckCreateDevelopment(0);
    // Empty save data holds neither campaign map, so both are built from the table.
    scene->CheckCreatePublic({});
    return scene;
}

void SceneAbstractData::InitBySaveData(const SceneSaveSingleData& data) {
    sceneName = data.sceneName;
    AddSlots(data.slots ? *data.slots : CreateSlots(sceneName));
    if (data.buildings) buildingDatas = *data.buildings;
    // If the save had no buildings, the list is still empty and this call creates every one of
    // them.
    CheckCreateNewBuilding();

    _cash = data.cash;
    _repute = data.repute;
    // On a fresh record the totals are unfilled, so loading them through the setters reports
    // nothing.
    SetHistoryCash(data.historyCash);
    SetHistoryRepute(data.historyRepute);
    SetHistoryPeople(data.historyPeople);
    SetHistoryClickHall(data.historyClickHall);
    SetHistorySatisfaction(data.historySatisfaction);
    lastSaveTime = data.lastSaveTime;
    idleCash = data.idleCash;
    idleTime = data.idleTime;
    enterTime = data.enterTime;
    satisfaction = data.satisfaction;
    level = data.level;
    matchIndex = data.matchIndex;
    nextMatchTime = data.nextMatchTime;
    matchStatus = data.matchStatus;
    matchReward = data.matchReward;

    if (data.devLevels) {
        devLevels = *data.devLevels;
        if (data.devUpTime) devUpTime = *data.devUpTime;
    }
    // Runs after the saved levels are in, so it adds only missing branches, at level 1 where a new
    // scene has 0. It also supplies end times that the save lacked.
    CheckCreateDevelopment(1);

    CheckCreatePublic(data);
}

SceneSaveSingleData SceneAbstractData::ToSaveData() const {
    SceneSaveSingleData data;
    data.sceneName = sceneName;
    // Builds each save entry from its live slot, so the saved list shares nothing with `slotDatas`
    // itself.
    data.slots.emplace(slotDatas.begin(), slotDatas.end());
    data.buildings = buildingDatas;
    data.cash = _cash;
    data.repute = _repute;
    data.lastSaveTime = lastSaveTime;
    data.enterTime = enterTime;
    data.idleTime = idleTime;
    data.idleCash = idleCash;
    data.historyCash = _historyCash;
    data.historyRepute = _historyRepute;
    data.historyPeople = _historyPeople;
    data.historyClickHall = _historyClickHall;
    data.historySatisfaction = _historySatisfaction;
    data.satisfaction = satisfaction;
    data.level = level;
    data.matchIndex = matchIndex;
    data.nextMatchTime = nextMatchTime;
    data.matchStatus = matchStatus;
    data.matchReward = matchReward;
    data.devLevels = devLevels;
    data.devUpTime = devUpTime;
    data.publicTimesMap = publicTimesMap;
    data.publicMap = publicMap;
    return data;
}

SlotAbstractData* SceneAbstractData::GetSlot(int index) {
    return ElementAt(slotDatas, index);
}

BuildingAbstractData* SceneAbstractData::GetBuildingData(int buildingId) {
    // `buildingId` is matched against the record's `index` field, not its position in the vector.
    const auto building = std::ranges::find(buildingDatas, buildingId, &BuildingAbstractData::index);
    return building != buildingDatas.end() ? &*building : nullptr;
}

int SceneAbstractData::GetSlotUnlockCount() const {
    return static_cast<int>(std::ranges::count(slotDatas, false, &SlotAbstractData::isLock));
}

bool SceneAbstractData::isUnlockFunc(std::string_view funcName) const {
    // A function that is not in the map counts as locked.
    return ValueOr(unlockFuncs, funcName, false);
}

void SceneAbstractData::SetFirstEnterTime() {
    tempEnterTime = TimeUtil::shareRealTimeSincePlay();
}

void SceneAbstractData::FlushEnterTime() {
    const float now = TimeUtil::shareRealTimeSincePlay();
    // Adds the time since the last mark and moves the mark in one step. With a mark of 100, a
    // clock of 50 and a real time of 130, the clock becomes 80, and a second call at 130 adds
    // nothing. SetFirstEnterTime must have run first, or the time since the start of play would be
    // counted as well.
    enterTime += now - std::exchange(tempEnterTime, now);
}

void SceneAbstractData::SetCash(double cash) {
    // Setting the same amount again, as adding 0 does, leaves the stamp alone.
    if (std::exchange(_cash, cash) != cash) lastSaveTime = TimeUtil::GetCurrentSec2019();
}

template <typename T>
void SceneAbstractData::SetHistory(T& history, T value, AchievementType type) {
    // The value is stored before the check is triggered, so the scene already holds the new total
    // by then. Going from -1 to 500 is silent, 500 to 620 is reported, and 620 to 620 is not.
    const T previous = std::exchange(history, value);
    if (previous != value && previous != kUnfilled) {
        AchievementChecker::CheckHandleTrigger({type}, {.sceneName = sceneName});
    }
}

void SceneAbstractData::SetHistoryCash(double total) {
    SetHistory(_historyCash, total, AchievementType::TotalCash);
}

void SceneAbstractData::SetHistoryRepute(double total) {
    SetHistory(_historyRepute, total, AchievementType::TotalRepute);
}

void SceneAbstractData::SetHistoryPeople(int64_t total) {
    SetHistory(_historyPeople, total, AchievementType::TotalPeople);
}

void SceneAbstractData::SetHistoryClickHall(int64_t total) {
    SetHistory(_historyClickHall, total, AchievementType::TotalClickHall);
}

void SceneAbstractData::SetHistorySatisfaction(int value) {
    // With a highest of 85, a value of 70 writes 85 again, which SetHistory sees as no change.
    SetHistory(_historySatisfaction, std::max(_historySatisfaction, value), AchievementType::HistorySatisfaction);
}

std::vector<SlotSaveData> SceneAbstractData::CreateSlots(const std::string& sceneName) {
    std::vector<SlotSaveData> slots;
    const int count = SlotConfig::Instance().GetSlotCount(sceneName);
    for (int index = 0; index < count; ++index) {
        // Only the first slot of the default scene starts unlocked; every other slot is created
        // locked.
        const bool isFree = index == 0 && sceneName == GlobalData::DEFAULT_SCENE_NAME;
        slots.push_back({index, SlotSaveData::kNoBuilding, !isFree});
    }
    return slots;
}

std::vector<BuildingAbstractData> SceneAbstractData::CreateBuilding(const std::string& sceneName) {
    std::vector<BuildingAbstractData> buildings;
    for (const BuildingConfigData& row : BuildingConfig::Instance().GetBuildingCfgs(sceneName)) {
        BuildingAbstractData& building = buildings.emplace_back();
        building.index = row.index;
        building.starUpTime = BuildingAbstractData::kNoResearch;
        building.SetSceneName(sceneName);
    }
    return buildings;
}

void SceneAbstractData::AddSlots(const std::vector<SlotSaveData>& slots) {
    // Appends, so a second call would double the slots. Growth at the end of a deque leaves
    // existing elements in place, and pointers from GetSlot stay valid.
    for (const SlotSaveData& slot : slots) slotDatas.emplace_back(slot, sceneName);
}

void SceneAbstractData::CheckCreateNewBuilding() {
    for (const BuildingAbstractData& building : CreateBuilding(sceneName)) {
        // With ids 1 and 2 saved and 1, 2 and 3 in the table, only 3 is added. The vector may move
        // its elements as it grows, so pointers from GetBuildingData must not be taken before this
        // is done.
        if (!GetBuildingData(building.index)) buildingDatas.push_back(building);
    }
    // Covers the records taken from the save as well as the new ones.
    for (BuildingAbstractData& building : buildingDatas) building.SetSceneName(sceneName);
}

void SceneAbstractData::CheckCreateDevelopment(int startLevel) {
    for (const std::string& branch : DevConfig::Instance().devOptions) {
        // A branch that is already known keeps its level and any research under way.
        if (devLevels.contains(branch)) continue;
        devLevels[branch] = startLevel;
        devUpTime[branch] = kNotRunning;
    }
    // An end time of 0, which a lookup would make up, reads as a research that has finished.
    for (const auto& [branch, branchLevel] : devLevels) devUpTime.try_emplace(branch, kNotRunning);
}

void SceneAbstractData::CheckCreatePublic(const SceneSaveSingleData& data) {
    // The two maps describe the same campaigns, so one without the other is discarded and both are
    // rebuilt.
    if (data.publicMap && data.publicTimesMap) {
        publicMap = *data.publicMap;
        publicTimesMap = *data.publicTimesMap;
        return;
    }
    for (const DevPublicConfigData& campaign : DevPublicConfig::Instance().publicList) {
        publicMap[campaign.index] = kNotRunning;
        publicTimesMap[campaign.index] = 0;
    }
}
