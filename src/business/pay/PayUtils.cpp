#include "business/pay/PayUtils.h"

#include <cmath>

#include "business/circus/CircusUtils.h"
#include "framework/clock/TimeUtil.h"
#include "shell/config/GlobalConfig.h"
#include "shell/config/PayExchangeConfig.h"
#include "shell/player/PlayerData.h"
#include "world/scene/SceneData.h"

double PayUtils::GetExchangeCash(const PayExchangeConfigData& cfg) {
    const double income = CircusUtils::GetMinIncome(&SceneData::Current());
    return std::ceil(income * GlobalConfig::Instance().goldExchangeCash * cfg.gold * cfg.discount);
}

bool PayUtils::IsFreeGoldCoolingDown() {
    const int64_t last = PlayerData::Instance().lastExchangeSec;
    return last != -1 &&
           static_cast<double>(TimeUtil::GetCurrentSec2019() - last) < GlobalConfig::Instance().payFreeGoldCD;
}

int64_t PayUtils::GetFreeGoldWait() {
    const auto coolDown = static_cast<int64_t>(GlobalConfig::Instance().payFreeGoldCD);
    return coolDown + PlayerData::Instance().lastExchangeSec - TimeUtil::GetCurrentSec2019();
}

bool PayUtils::CanTakeFreeGold() {
    const PlayerData& player = PlayerData::Instance();
    // Until the day check has noticed a new day, the count is still yesterday's.
    return player.lastExchangeTodaySec == TimeUtil::GetTodaySec2019() &&
           player.exchangeTimes < GlobalConfig::Instance().payFreeGoldTimes && !IsFreeGoldCoolingDown();
}
