/*
 * Lists the offers of cash for park money, sorted once after loading.
 */
#pragma once

#include "shell/config/BaseConfig.h"

/// One offer of cash for park money.
struct CashExchangeConfigData {
    int index = 0;
    double needMoney = 0;
    int cash = 0;

    void MapJson(JsonMapper& json) { JSON_FIELDS(json, index, needMoney, cash); }
};

class CashExchangeConfig : public BaseConfig<CashExchangeConfig, CashExchangeConfigData> {
public:
    CashExchangeConfig() : BaseConfig("cash_exchange") {}

    /// By `index`.
    Records cfgList;

private:
    // The sort works on a copy, so `GetRecords` keeps the file order, and offers with equal
    // `index` stay in that order too.
    void InitConfig() override { cfgList = SortedBy(&CashExchangeConfigData::index); }
};
