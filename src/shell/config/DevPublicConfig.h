#pragma once

#include "shell/config/BaseConfig.h"

/// One publicity campaign.
struct DevPublicConfigData {
    int index = 0;
    /// In minutes of income.
    double cost = 0;
    /// From this run on, the "Plus" effects apply.
    int enhanceTimes = 0;
    std::string publicName;
    /// Percent more passers-by.
    float peopleEffect = 0;
    float peopleEffectPlus = 0;
    /// Percent more of them who come in.
    float guestEffect = 0;
    float guestEffectPlus = 0;
    float duration = 0;
    std::string desc;

    void MapJson(JsonMapper& json) {
        JSON_FIELDS(json, index, cost, enhanceTimes, publicName, peopleEffect, peopleEffectPlus, guestEffect,
                    guestEffectPlus, duration, desc);
    }
};

class DevPublicConfig : public BaseConfig<DevPublicConfig, DevPublicConfigData> {
public:
    DevPublicConfig() : BaseConfig("circus_dev_public") {}

    const DevPublicConfigData* GetCfg(int index) const { return FindValue(_devCfgMap, index); }

    /// In file order, without the records that repeat an index.
    Records publicList;

private:
    void InitConfig() override;

    Index<int, DevPublicConfigData> _devCfgMap;
};
