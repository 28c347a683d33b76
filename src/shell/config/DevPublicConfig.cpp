/*
 * Keeps the first record of each index, for lookup and in the list alike.
 */
#include "shell/config/DevPublicConfig.h"

void DevPublicConfig::InitConfig() {
    for (const auto& record : _rawConfig) {
        if (_devCfgMap.emplace(record.index, record).second) publicList.push_back(record);
    }
}
