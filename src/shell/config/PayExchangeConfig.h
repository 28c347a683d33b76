/*
 * Offers the exchange records both as a list and by index.
 */
#pragma once

#include "shell/config/BaseConfig.h"

/// One offer of park money for diamonds.
struct PayExchangeConfigData {
    int index = 0;
    /// The diamonds paid.
    int gold = 0;
    float discount = 0;

    void MapJson(JsonMapper& json) { JSON_FIELDS(json, index, gold, discount); }
};

class PayExchangeConfig : public BaseConfig<PayExchangeConfig, PayExchangeConfigData> {
public:
    PayExchangeConfig() : BaseConfig("pay_exchange") {}

    // Null for an unknown index. The pointer leads into the index, not into cfgList.
    const PayExchangeConfigData* GetCfgById(int index) const { return FindValue(_index2Cfg, index); }

    Records cfgList;

private:
    void InitConfig() override;

    // Holds records of its own, so a change to cfgList does not show in GetCfgById.
    Index<int, PayExchangeConfigData> _index2Cfg;
};
