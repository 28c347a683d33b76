#pragma once

#include "framework/clock/BaseRealTimeTask.h"
#include "framework/module/ModuleEventManager.h"
#include "world/building/BuildingAbstractData.h"
#include "world/building/BuildingEvents.h"
#include "world/building/upgrade/StarResearch.h"

/// A running star research. It ends when its record says, and the record follows when the end moves.
class BuildingStarUpTask : public BaseRealTimeTask {
public:
    explicit BuildingStarUpTask(BuildingAbstractData& record) : buildingData(record) {
        endTime = record.starUpTime;
        length = StarResearch::GetLongest(record);
    }

    void EndNotify() override { Dispatch(MEvent_BuildingStarUp{.buildingData = &buildingData}); }
    void EndMovedNotify() override;

    BuildingAbstractData& buildingData;
};
