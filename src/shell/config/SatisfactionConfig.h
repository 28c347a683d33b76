#pragma once

#include "shell/config/BaseConfig.h"

/// One band of satisfaction, both ends included.
struct SatisfactionConfigData {
    int index = 0;
    float scopeFrom = 0;
    int scopeTo = 0;
    /// Multiplies the income.
    float effect = 0;
    std::string icon;

    void MapJson(JsonMapper& json) { JSON_FIELDS(json, index, scopeFrom, scopeTo, effect, icon); }
};

class SatisfactionConfig : public BaseConfig<SatisfactionConfig, SatisfactionConfigData> {
public:
    SatisfactionConfig() : BaseConfig("satisfaction") {}

    /// The first band that holds the value.
    const SatisfactionConfigData* GetCfg(int value) const;

    Records cfgList;
    int maxLimit = 0;
    std::string worstIcon;
    std::string bestIcon;

private:
    void InitConfig() override;
};
