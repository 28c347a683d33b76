/*
 * Indexes the condition texts by type, where a later record replaces an earlier one of the same
 * type.
 */
#include "shell/config/AchievementConditionConfig.h"

void AchievementConditionConfig::InitConfig() {
    for (const auto& record : _rawConfig) _conditionMap[record.type] = record;
}
