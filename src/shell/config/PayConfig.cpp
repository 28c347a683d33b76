/*
 * Lists the packs in file order and rejects a record that repeats an index.
 */
#include "shell/config/PayConfig.h"

void PayConfig::InitConfig() {
    for (const auto& record : _rawConfig) {
        if (!_index2Cfg.emplace(record.index, record).second) Reject(record, "repeats index");
        cfgList.push_back(record);
    }
}
