/*
 * Finds the text of a condition by its type, from an index that is built once the records have
 * been read.
 */
#pragma once

#include "shell/config/BaseConfig.h"

/// The text of one condition type.
struct AchievementConditionConfigData {
    int type = 0;
    /// A format for the condition's arguments.
    std::string desc;

    void MapJson(JsonMapper& json) { JSON_FIELDS(json, type, desc); }
};

class AchievementConditionConfig : public BaseConfig<AchievementConditionConfig, AchievementConditionConfigData> {
public:
    AchievementConditionConfig() : BaseConfig("achievement_condition") {}

    const AchievementConditionConfigData* GetCfg(int type) const { return FindValue(_conditionMap, type); }

private:
    void InitConfig() override;

    // Holds copies of the records, and `GetCfg` points into them, so replacing an entry changes
    // what earlier callers see.
    Index<int, AchievementConditionConfigData> _conditionMap;
};
