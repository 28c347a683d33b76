/*
 * Finds the band of a value, and takes the limit and the icons from the ends of the list. The list
 * keeps file order, so the table must run from worst to best.
 */
#include "shell/config/SatisfactionConfig.h"

const SatisfactionConfigData* SatisfactionConfig::GetCfg(int value) const {
    for (const auto& band : cfgList) {
        if (band.scopeFrom <= static_cast<float>(value) && value <= band.scopeTo) return &band;
    }
    // Below, above or between the bands.
    return nullptr;
}

void SatisfactionConfig::InitConfig() {
    RequireRecords();
    cfgList = _rawConfig;
    maxLimit = cfgList.back().scopeTo;
    worstIcon = cfgList.front().icon;
    bestIcon = cfgList.back().icon;
}
