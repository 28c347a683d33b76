#pragma once

#include "shell/config/BaseConfig.h"

/// One step of the cash that advertisements pay.
struct CashConfigData {
    int index = 0;
    /// The cash level.
    int group = 0;
    /// The step holds up to this many advertisements.
    int adTimesInterval = 0;
    int rmbMin = 0;
    int rmbMax = 0;

    void MapJson(JsonMapper& json) { JSON_FIELDS(json, index, group, adTimesInterval, rmbMin, rmbMax); }
};

class CashConfig : public BaseConfig<CashConfig, CashConfigData> {
public:
    CashConfig() : BaseConfig("cash") {}

    /// The step for that many advertisements, or the level's last. Level 0 is read as 1.
    const CashConfigData* GetCfg(int cashLv, int times) const;

    /// By `index` within each group.
    Index<int, Records> cfgListMap;

private:
    void InitConfig() override;
};
