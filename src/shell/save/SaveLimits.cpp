#include "shell/save/SaveLimits.h"

#include <algorithm>
#include <limits>

#include "shell/config/BuildingConfig.h"
#include "shell/config/BuildingLevelConfig.h"
#include "shell/config/BuildingStarConfig.h"
#include "shell/config/ParkLevelConfig.h"
#include "shell/config/SlotConfig.h"

namespace {

/// About thirty years.
constexpr float kLongestPlayClock = 1e9;
constexpr double kLatestTime = 1e18;

/// So that the sums and differences of a few such numbers cannot overflow.
template <typename... T>
void LeaveHeadroom(T&... numbers) {
    ((numbers = std::clamp(numbers, std::numeric_limits<T>::lowest() / 4, std::numeric_limits<T>::max() / 4)), ...);
}

template <typename Map>
void LeaveHeadroomInValues(Map& map) {
    for (auto& [key, value] : map) LeaveHeadroom(value);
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
    if (scene.slots) FitToTables(*scene.slots, scene.sceneName);
    if (!scene.buildings) return;
    for (BuildingAbstractData& building : *scene.buildings) {
        KeepAmongRows(building.level, BuildingLevelConfig::Instance().GetBuildingCfgs(building.index));
        KeepAmongRows(building.star, BuildingStarConfig::Instance().GetBuildingCfgs(building.index));
    }
}

}  // namespace

void KeepWithinLimits(SceneSaveSingleData& scene) {
    FitToTables(scene);
    LeaveHeadroom(scene.cash, scene.lastSaveTime, scene.idleTime, scene.idleCash, scene.historyPeople,
                  scene.historyClickHall, scene.satisfaction, scene.matchIndex);
    for (float* time : {&scene.enterTime, &scene.nextMatchTime}) {
        *time = std::clamp(*time, -kLongestPlayClock, kLongestPlayClock);
    }
    if (scene.buildings) {
        for (BuildingAbstractData& building : *scene.buildings) {
            LeaveHeadroom(building.level, building.star, building.starUpTime);
        }
    }
    if (scene.devUpTime) {
        for (auto& [branch, end] : *scene.devUpTime) end = std::clamp(end, -kLatestTime, kLatestTime);
    }
    if (scene.devLevels) LeaveHeadroomInValues(*scene.devLevels);
    if (scene.publicTimesMap) LeaveHeadroomInValues(*scene.publicTimesMap);
    if (scene.publicMap) LeaveHeadroomInValues(*scene.publicMap);
}

void KeepWithinLimits(PlayerSaveData& player) {
    int64_t saveTime = player.GetSaveTime();
    LeaveHeadroom(saveTime, player.gold, player.clickTipTimes, player.feverTimes, player.lastExchangeSec,
                  player.exchangeTimes, player.realCash, player.realCashTimes, player.cashLv);
    LeaveHeadroomInValues(player.cashExchangeMap);
    player.saveTime = std::to_string(saveTime);
}
