/*
 * Sets the starting satisfaction of a scene's saved form and names the fields that are mapped to
 * JSON.
 */
#include "world/scene/SceneSaveSingleData.h"

#include "shell/config/GlobalConfig.h"

// satisfaction can copy historySatisfaction because that member is declared, and so initialised,
// first.
SceneSaveSingleData::SceneSaveSingleData()
    : historySatisfaction(GlobalConfig::Instance().satisBase), satisfaction(historySatisfaction) {}

void SceneSaveSingleData::MapJson(JsonMapper& json) {
    JSON_FIELDS(json, sceneName, slots, buildings, cash, repute, lastSaveTime, enterTime, idleTime, idleCash,
                historyCash, historyRepute, historyPeople, historyClickHall, historySatisfaction, satisfaction, level,
                matchIndex, nextMatchTime, matchStatus, matchReward, devLevels, devUpTime, publicTimesMap, publicMap);
}
