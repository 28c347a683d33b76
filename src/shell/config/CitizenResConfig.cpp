/*
 * Checks the visitor models while indexing them, and picks a random one's path.
 */
#include "shell/config/CitizenResConfig.h"

#include "engine/core/Random.h"

const std::string& CitizenResConfig::RandomCitizenPath() const {
    // The check comes before the draw, since an empty list has no valid position.
    if (citizenList.empty()) Fail(path + " has no model");
    return citizenList[Random::Index(citizenList.size())].loadPath;
}

void CitizenResConfig::InitConfig() {
    for (const auto& record : _rawConfig) {
        if (record.loadPath.empty()) Reject(record, "has no loadPath");
        // A rejected record throws here, before it joins `citizenList`, so the list holds each
        // path once.
        if (!_loadPath2Cfg.emplace(record.loadPath, record).second) Reject(record, "repeats loadPath");
        citizenList.push_back(record);
    }
}
