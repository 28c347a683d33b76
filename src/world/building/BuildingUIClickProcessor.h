#pragma once

#include <map>
#include <set>

#include "framework/module/Processor.h"
#include "world/building/BuildingEvents.h"

class UIBuildingClick;
class UIBuildingNoPlace;
class UIBuildingWelcome;

/// Decides when the option bubble, the welcome bubble and the markers of the empty slots come and go.
class BuildingUIClickProcessor : public Processor {
protected:
    EventRoutes listenModuleEvents() override;

private:
    void HandleModelTap(const MEvent_BuildingClicked& event);
    void HandleSlotTap(const MEvent_BuildingClickUnlockSlot& event);

    void OpenPopup(const SlotAbstractData& slot);
    void AdoptPopup(Node& view, int slotIndex);
    void ClosePopup();

    void ShowWelcome(int slotIndex);
    void AdoptWelcome(Node& view, int slotIndex);
    void CloseWelcome();

    void CreateMissingMarkers();
    void AdoptMarker(Node& view, int slotIndex);
    void RemoveMarker(const MEvent_SlotChangeBuilding& event);

    Ref<UIBuildingClick> _uiClickPopup;
    Ref<UIBuildingWelcome> _uiWelcome;
    std::map<int, Ref<UIBuildingNoPlace>> _uiPlaceMap;
    /// The slots whose marker is loading and still wanted.
    std::set<int> _slotLoadingMap;
};
