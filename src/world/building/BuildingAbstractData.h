#pragma once

#include <cstdint>
#include <string>

#include "framework/json/JsonMapper.h"

struct BuildingConfigData;
struct BuildingLevelConfigData;
struct BuildingStarConfigData;

/// The player's progress with one attraction type in one park. All slots that hold the type share it.
class BuildingAbstractData {
public:
    static constexpr int64_t kNoResearch = -1;

    const std::string& GetSceneName() const { return _sceneName; }
    void SetSceneName(std::string sceneName) { _sceneName = std::move(sceneName); }

    // A missing row is logged, and gives null.
    const BuildingConfigData* GetCfg() const;
    const BuildingLevelConfigData* GetLevelCfg() const;
    /// Null when `star` is past the last row.
    const BuildingStarConfigData* GetStarCfg() const;

    void MapJson(JsonMapper& json) {
        JSON_FIELDS(json, index, level, isUnlock, star, starUpTime, historyCash, historyRepute, historyPeople);
    }

    /// The type, as in the attraction table.
    int index = 0;
    int level = 0;
    /// Bought in the catalogue.
    bool isUnlock = false;
    int star = 0;
    /// The wall-clock second at which the star research ends, or `kNoResearch`.
    int64_t starUpTime = 0;
    double historyCash = 0;
    double historyRepute = 0;
    double historyPeople = 0;

private:
    std::string _sceneName;
};
