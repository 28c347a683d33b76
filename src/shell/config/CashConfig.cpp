/*
 * Picks the cash step for a number of advertisements from the steps of one level.
 */
#include "shell/config/CashConfig.h"

const CashConfigData* CashConfig::GetCfg(int cashLv, int times) const {
    const auto& steps = ValueOrEmpty(cfgListMap, cashLv == 0 ? 1 : cashLv);
    for (const auto& step : steps) {
        // The first limit that reaches `times` wins: with limits 3 and 10, 3 takes the first step,
        // 4 the second, and 25 falls through to the last.
        if (step.adTimesInterval >= times) return &step;
    }
    return steps.empty() ? nullptr : &steps.back();
}

void CashConfig::InitConfig() {
    cfgListMap = GroupedBy(&CashConfigData::group, &CashConfigData::index);
}
