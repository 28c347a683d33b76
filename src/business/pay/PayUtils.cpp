#include "business/pay/PayUtils.h"

#include <cmath>

#include "business/circus/CircusUtils.h"
#include "framework/clock/TimeUtil.h"
#include "shell/boot/CommonEventList.h"
#include "shell/config/GlobalConfig.h"
#include "shell/config/PayExchangeConfig.h"
#include "shell/player/PlayerData.h"
#include "world/scene/SceneData.h"

namespace {

/// A clock set back leaves the last exchange ahead of now. It counts as now, and is kept so, or the wait would grow
/// by as much as the clock went back.
int64_t GetLastFreeGold(int64_t now) {
    int64_t& last = PlayerData::Instance().lastExchangeSec;
    if (last > now) {
        last = now;
        CommonEventList::SaveSoon();
    }
    return last;
}

}  // namespace

double PayUtils::GetExchangeCash(const PayExchangeConfigData& cfg) {
    const double income = CircusUtils::GetMinIncome(&SceneData::Current());
    return std::ceil(income * GlobalConfig::Instance().goldExchangeCash * cfg.gold * cfg.discount);
}

bool PayUtils::IsFreeGoldCoolingDown() {
    const int64_t now = TimeUtil::GetCurrentSec2019();
    const int64_t last = GetLastFreeGold(now);
    return last != -1 && static_cast<double>(now - last) < GlobalConfig::Instance().payFreeGoldCD;
}

int64_t PayUtils::GetFreeGoldWait() {
    const int64_t now = TimeUtil::GetCurrentSec2019();
    const auto coolDown = static_cast<int64_t>(GlobalConfig::Instance().payFreeGoldCD);
    return coolDown + GetLastFreeGold(now) - now;
}

bool PayUtils::CanTakeFreeGold() {
    const PlayerData& player = PlayerData::Instance();
    // Until the day check has noticed a new day, the count is still yesterday's.
    return player.lastExchangeTodaySec == TimeUtil::GetTodaySec2019() &&
           player.exchangeTimes < GlobalConfig::Instance().payFreeGoldTimes && !IsFreeGoldCoolingDown();
}
