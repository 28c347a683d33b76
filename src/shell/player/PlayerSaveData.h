#pragma once

#include <cstdint>
#include <string>

#include "framework/collections/OrderedMap.h"
#include "framework/json/JsonMapper.h"

/// The "Player" record of the save. A member that the text lacks keeps the value given here.
struct PlayerSaveData {
    int64_t gold = 0;
    /// Wall-clock seconds, in decimal.
    std::string createTime;
    std::string saveTime;
    int64_t clickTipTimes = 0;
    int feverTimes = 0;
    float sfxVolumn = 1;
    float bgmVolumn = 1;
    std::string lastScene;
    int guide = 0;
    std::string language;
    int64_t lastExchangeTodaySec = -1;
    int64_t lastExchangeSec = -1;
    int exchangeTimes = 0;
    int realCash = 0;
    int realCashTimes = 0;
    int cashLv = 0;
    OrderedMap<int, int> cashExchangeMap;

    // Both throw for a text that is not a number.
    int64_t GetCreateTime(int64_t ifAbsent) const {
        return createTime.empty() ? ifAbsent : ParseNumber<int64_t>(createTime);
    }
    int64_t GetSaveTime() const { return saveTime.empty() ? 0 : ParseNumber<int64_t>(saveTime); }

    void MapJson(JsonMapper& json) {
        JSON_FIELDS(json, gold, createTime, saveTime, clickTipTimes, feverTimes, sfxVolumn, bgmVolumn, lastScene, guide,
                    language, lastExchangeTodaySec, lastExchangeSec, exchangeTimes, realCash, realCashTimes, cashLv,
                    cashExchangeMap);
    }
};
