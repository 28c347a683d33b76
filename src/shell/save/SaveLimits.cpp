#include "shell/save/SaveLimits.h"

#include <algorithm>
#include <limits>

#include "shell/config/BuildingConfig.h"
#include "shell/config/BuildingLevelConfig.h"
#include "shell/config/BuildingStarConfig.h"
#include "shell/config/GlobalConfig.h"
#include "shell/config/ParkLevelConfig.h"
#include "shell/config/SatisfactionConfig.h"
#include "shell/config/SlotConfig.h"

namespace {

/// About thirty years.
constexpr float kLongestPlayClock = 1e9;
constexpr double kLatestTime = 1e18;
/// The number text has no suffix past a thousand cc, and no game earns anywhere near that.
constexpr double kLargestAmount = 1e39;

/// So that the sums and differences of a few such numbers cannot overflow.
template <typename... T>
void LeaveHeadroom(T&... numbers) {
    ((numbers = std::clamp(numbers, std::numeric_limits<T>::lowest() / 4, std::numeric_limits<T>::max() / 4)), ...);
}

template <typename Map>
void LeaveHeadroomInValues(Map& map) {
    for (auto& [key, value] : map) LeaveHeadroom(value);
}

/// Coins, fame and the like, which no game makes negative.
template <typename... T>
void KeepAmountsWithinRange(T&... amounts) {
    ((amounts = std::clamp<T>(amounts, 0, kLargestAmount)), ...);
}

template <typename... T>
void KeepCountsNotNegative(T&... counts) {
    ((counts = std::max<T>(counts, 0)), ...);
}

/// Counts by key, which no game makes negative either.
template <typename Map>
void KeepCountsWithinRange(Map& map) {
    for (auto& [key, count] : map) {
        KeepCountsNotNegative(count);
        LeaveHeadroom(count);
    }
}

/// A table without rows has failed to load, which must not cost anyone their levels.
template <typename Rows>
void KeepAmongRows(int& level, const Rows& rows, int levelOfFirstRow = 0) {
    if (!rows.empty()) level = std::clamp(level, 0, levelOfFirstRow + static_cast<int>(rows.size()) - 1);
}

void FitToTables(std::vector<SlotSaveData>& slots, const std::string& sceneName) {
    const int count = SlotConfig::Instance().GetSlotCount(sceneName);
    if (count == 0 || BuildingConfig::Instance().GetBuildingCfgs(sceneName).empty()) return;
    slots.resize(std::min<size_t>(slots.size(), count));
    int position = 0;
    for (SlotSaveData& slot : slots) {
        slot.index = position++;
        if (!BuildingConfig::Instance().GetBuildingCfg(sceneName, slot.buildingId)) {
            slot.buildingId = SlotSaveData::kNoBuilding;
        }
    }
}

/// What the tables no longer have at all, a park or an attraction, keeps its progress in case it comes back.
void FitToTables(SceneSaveSingleData& scene) {
    KeepAmongRows(scene.level, ParkLevelConfig::Instance().GetSceneCfgs(scene.sceneName), 1);
    // A park is never without slots while its table has some: it gets them as if the save had no list.
    if (scene.slots && scene.slots->empty() && SlotConfig::Instance().GetSlotCount(scene.sceneName) > 0) {
        scene.slots.reset();
    }
    if (scene.slots) FitToTables(*scene.slots, scene.sceneName);
    if (!scene.buildings) return;
    for (BuildingAbstractData& building : *scene.buildings) {
        KeepAmongRows(building.level, BuildingLevelConfig::Instance().GetBuildingCfgs(building.index));
        KeepAmongRows(building.star, BuildingStarConfig::Instance().GetBuildingCfgs(building.index));
    }
}

/// Satisfaction falls no lower than 0 and rises no higher than the top of its table, and idle time stays within its
/// cap. A tuning table that has failed to load keeps whatever its bound would cut.
void KeepWithinTuning(SceneSaveSingleData& scene) {
    const int topSatisfaction = SatisfactionConfig::Instance().maxLimit;
    for (int* satisfaction : {&scene.satisfaction, &scene.historySatisfaction}) {
        *satisfaction = std::max(*satisfaction, 0);
        if (topSatisfaction > 0) *satisfaction = std::min(*satisfaction, topSatisfaction);
    }
    const auto longestIdleTime = static_cast<int64_t>(GlobalConfig::Instance().idleMaxTime);
    scene.idleTime = std::max<int64_t>(scene.idleTime, 0);
    if (longestIdleTime > 0) scene.idleTime = std::min(scene.idleTime, longestIdleTime);
}

}  // namespace

void KeepWithinLimits(SceneSaveSingleData& scene) {
    FitToTables(scene);
    KeepWithinTuning(scene);
    KeepAmountsWithinRange(scene.cash, scene.repute, scene.idleCash, scene.historyCash, scene.historyRepute);
    KeepCountsNotNegative(scene.historyPeople, scene.historyClickHall);
    LeaveHeadroom(scene.lastSaveTime, scene.idleTime, scene.historyPeople, scene.historyClickHall, scene.satisfaction,
                  scene.historySatisfaction, scene.matchIndex);
    for (float* time : {&scene.enterTime, &scene.nextMatchTime}) {
        *time = std::clamp(*time, -kLongestPlayClock, kLongestPlayClock);
    }
    if (scene.buildings) {
        for (BuildingAbstractData& building : *scene.buildings) {
            LeaveHeadroom(building.level, building.star, building.starUpTime);
            KeepAmountsWithinRange(building.historyCash, building.historyRepute, building.historyPeople);
        }
    }
    if (scene.devUpTime) {
        for (auto& [branch, end] : *scene.devUpTime) end = std::clamp(end, -kLatestTime, kLatestTime);
    }
    if (scene.devLevels) KeepCountsWithinRange(*scene.devLevels);
    if (scene.publicTimesMap) KeepCountsWithinRange(*scene.publicTimesMap);
    if (scene.publicMap) LeaveHeadroomInValues(*scene.publicMap);
}

void KeepWithinLimits(PlayerSaveData& player) {
    int64_t saveTime = player.GetSaveTime();
    KeepCountsNotNegative(player.gold, player.clickTipTimes, player.feverTimes, player.exchangeTimes, player.realCash,
                          player.realCashTimes);
    LeaveHeadroom(saveTime, player.gold, player.clickTipTimes, player.feverTimes, player.lastExchangeSec,
                  player.exchangeTimes, player.realCash, player.realCashTimes, player.cashLv);
    KeepCountsWithinRange(player.cashExchangeMap);
    for (float* volume : {&player.sfxVolumn, &player.bgmVolumn}) *volume = std::clamp(*volume, 0.f, 1.f);
    player.saveTime = std::to_string(saveTime);
}
