/*
 * Turns each achievement's argument string into a type and parts, then indexes the records by
 * number and by scene.
 */
#include "shell/config/AchievementConfig.h"

#include <utility>

BuildingCurrency AchievementConfig::GetCurrencyEnum(int style) {
    if (style == STYLE_DIAMOND) return BuildingCurrency::Diamond;
    return style == STYLE_CASH ? BuildingCurrency::Money : BuildingCurrency::Unknown;
}

void AchievementConfig::InitConfig() {
    for (auto& record : _rawConfig) {
        // "3:5:20" becomes the parts "3", "5" and "20", and `type` becomes 3.
        record.SetArguments(Split(std::exchange(record.arguments, {}), ':'));
        try {
            // With no parts, `at` throws `std::out_of_range`, which is a `std::logic_error` and so
            // ends in the rejection below.
            record.type = ParseNumber<int>(record.GetArguments().at(0));
        } catch (const std::logic_error&) {
            Reject(record, "arguments does not start with a condition type");
        }
        cfgMap[record.index] = record;
    }
    // Grouping copies the records, so it has to follow the loop that fills in their types.
    _scene2CfgsMap = GroupedBy(&AchievementConfigData::map, &AchievementConfigData::sort);
}
