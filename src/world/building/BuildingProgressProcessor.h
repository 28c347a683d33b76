#pragma once

#include <map>

#include "framework/module/Processor.h"
#include "world/building/BuildingEvents.h"

class UIBuildingProgress;
class UIBuildingStarProgress;

/// Keeps a progress bar over every running show, and a row of stars under every attraction.
class BuildingProgressProcessor : public Processor {
protected:
    EventRoutes listenModuleEvents() override;

private:
    void ShowBar(const MEvent_CircusStart& event);
    void StartBar(Node& view, int slotIndex, float playTime);
    void PutBarAway(int slotIndex);

    void CreateStarMarkers();
    void RefreshStarMarkers();
    void PutAllAway();

    /// By slot.
    std::map<int, Ref<UIBuildingProgress>> _uiProgressMap;
    std::map<int, Ref<UIBuildingStarProgress>> _uiStarProgressMap;
};
