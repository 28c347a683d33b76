/*
 * Splits the condition and unlock texts of each level and indexes the results by scene.
 */
#include "shell/config/ParkLevelConfig.h"

#include <utility>

bool ParkLevelConfig::HasUnlockItem(std::string_view sceneName, std::string_view funcIndex) const {
    return ValueOrEmpty(_scene2Unlock, sceneName).contains(funcIndex);
}

void ParkLevelConfig::InitConfig() {
    for (auto& record : _rawConfig) {
        ParkLevelConfigData::Conditions conditions;
        // "a:5,b:2:3" becomes {"a", "5"} and {"b", "2", "3"}.
        for (const std::string& condition : Split(record.condition, ',')) conditions.push_back(Split(condition, ':'));
        record.SetConditions(std::move(conditions));

        record.unlockFuncs = Split(std::exchange(record.unlock, {}), ',');
        _scene2Unlock[record.map].insert(record.unlockFuncs.begin(), record.unlockFuncs.end());
    }
    // Follows the loop so that the grouped records carry the split conditions and functions.
    _scene2CfgsMap = GroupedBy(&ParkLevelConfigData::map, &ParkLevelConfigData::level);
}
