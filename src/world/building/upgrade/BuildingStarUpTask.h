#pragma once

#include "framework/clock/BaseRealTimeTask.h"
#include "framework/module/ModuleEventManager.h"
#include "world/building/BuildingAbstractData.h"
#include "world/building/BuildingEvents.h"

/// A running star research. It ends when its record says.
class BuildingStarUpTask : public BaseRealTimeTask {
public:
    explicit BuildingStarUpTask(BuildingAbstractData& record) : buildingData(record) { endTime = record.starUpTime; }

    void EndNotify() override { Dispatch(MEvent_BuildingStarUp{.buildingData = &buildingData}); }

    BuildingAbstractData& buildingData;
};
