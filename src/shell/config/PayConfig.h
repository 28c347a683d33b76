/*
 * Offers the diamond packs both as a list and by index.
 */
#pragma once

#include "shell/config/BaseConfig.h"

/// One pack of diamonds for sale.
struct PayConfigData {
    int index = 0;
    // The diamonds in the pack.
    int gold = 0;
    int price = 0;
    std::string iosProductID;
    std::string googleProductID;

    void MapJson(JsonMapper& json) { JSON_FIELDS(json, index, gold, price, iosProductID, googleProductID); }
};

class PayConfig : public BaseConfig<PayConfig, PayConfigData> {
public:
    PayConfig() : BaseConfig("pay") {}

    // Null for an unknown index.
    const PayConfigData* GetCfgById(int index) const { return FindValue(_index2Cfg, index); }

    // In file order.
    Records cfgList;

private:
    void InitConfig() override;

    // Holds its own copies, so a change to cfgList does not show in GetCfgById.
    Index<int, PayConfigData> _index2Cfg;
};
