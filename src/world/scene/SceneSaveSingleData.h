#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/collections/OrderedMap.h"
#include "world/building/BuildingAbstractData.h"
#include "world/scene/SlotSaveData.h"

/// The saved form of a `SceneAbstractData`. Loading tells an absent list or map from an empty one.
struct SceneSaveSingleData {
    SceneSaveSingleData();

    std::string sceneName;
    std::optional<std::vector<SlotSaveData>> slots;
    std::optional<std::vector<BuildingAbstractData>> buildings;
    double cash = 0;
    double repute = 0;
    int64_t lastSaveTime = 0;
    float enterTime = 0;
    int64_t idleTime = 0;
    double idleCash = 0;
    double historyCash = 0;
    double historyRepute = 0;
    int64_t historyPeople = 0;
    int64_t historyClickHall = 0;
    int historySatisfaction;
    int satisfaction;
    int level = 0;
    int matchIndex = 0;
    float nextMatchTime = 0;
    int matchStatus = 0;
    int matchReward = 0;
    std::optional<OrderedMap<std::string, int>> devLevels;
    std::optional<OrderedMap<std::string, double>> devUpTime;
    std::optional<OrderedMap<int, int>> publicTimesMap;
    std::optional<OrderedMap<int, int64_t>> publicMap;

    void MapJson(JsonMapper& json);
};

/// The "Scene" record of the save, by scene name.
using SceneSaveData = OrderedMap<std::string, SceneSaveSingleData>;
