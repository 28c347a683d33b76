/*
 * Groups the records by branch, each group ordered by level, so the front record of a group
 * supplies the branch's description.
 */
#include "shell/config/DevConfig.h"

std::string DevConfig::GetDesc(std::string_view devType) const {
    const auto& levels = GetCfgList(devType);
    return levels.empty() ? "" : levels.front().desc;
}

void DevConfig::InitConfig() {
    _devCfgMap = GroupedBy(&DevConfigData::devType, &DevConfigData::level);
    for (const auto& record : _rawConfig) {
        if (std::ranges::find(devOptions, record.devType) == devOptions.end()) devOptions.push_back(record.devType);
    }
}
