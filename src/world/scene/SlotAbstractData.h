#pragma once

#include <string>

#include "world/building/BuildingGame.h"
#include "world/building/BuildingQueue.h"
#include "world/scene/SlotSaveData.h"

class BuildingAbstractData;

/// One plot of a park, on which an attraction can stand. It keeps its address for the whole run.
class SlotAbstractData : public SlotSaveData {
public:
    SlotAbstractData(const SlotSaveData& saved, std::string sceneName);
    SlotAbstractData(const SlotAbstractData&) = delete;
    SlotAbstractData& operator=(const SlotAbstractData&) = delete;

    const std::string& GetSceneName() const { return _sceneName; }
    void SetSceneName(std::string sceneName) { _sceneName = std::move(sceneName); }
    /// "small" or "big".
    std::string GetSize() const;
    bool HasBuilding() const { return buildingId != kNoBuilding; }
    /// Null when the slot is empty, or its scene has no such attraction type.
    BuildingAbstractData* GetBuildingData() const;
    /// Every slot charges the plain ticket price.
    double GetPriceTimesRate() const { return 1; }

    /// The visitors who wait here, and those inside. They outlive the attraction's model, and are not saved.
    BuildingQueue& GetQueue() { return _queue; }
    BuildingGame& GetGame() { return _game; }

private:
    std::string _sceneName;
    BuildingQueue _queue{*this};
    BuildingGame _game{*this};
};
