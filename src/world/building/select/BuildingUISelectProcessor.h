#pragma once

#include "framework/module/Processor.h"
#include "shell/ui/PopUpWindow.h"
#include "world/building/BuildingEvents.h"
#include "world/building/select/UIBuildingSelect.h"

/// Opens the selection window for a slot, and places the attraction that is chosen there.
class BuildingUISelectProcessor : public Processor {
protected:
    EventRoutes listenModuleEvents() override;

private:
    static constexpr const char* UI_SELECT_PATH = "UI/building/BuildingSelect/BuildingSelect";
    static constexpr int kNoSlot = -1;

    void Open(const MEvent_BuildingUISelectOpen& event);
    void Close();
    void Place(const MEvent_BuildingUISelectTarget& event);
    void Refresh();

    PopUpWindow<UIBuildingSelect> _uiSelect{UI_SELECT_PATH};
    int _selectSlotIndex = kNoSlot;
};
