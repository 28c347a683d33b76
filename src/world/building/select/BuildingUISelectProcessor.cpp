/*
 * Handles the events around choosing an attraction for a slot. Open remembers the slot and fills
 * the window, and Place writes the choice into that slot, announces it, asks for a save and
 * closes. While no slot is remembered, a choice is ignored.
 */
#include "world/building/select/BuildingUISelectProcessor.h"

#include <algorithm>

#include "shell/boot/CommonEventList.h"
#include "shell/config/Translate.h"
#include "world/building/BuildingLookup.h"
#include "world/building/BuildingUtils.h"
#include "world/scene/SceneData.h"

EventRoutes BuildingUISelectProcessor::listenModuleEvents() {
    return {
        On(&BuildingUISelectProcessor::Open),
        On<MEvent_BuildingUISelectClose>(&BuildingUISelectProcessor::Close),
        On(&BuildingUISelectProcessor::Place),
        On<MEvent_BuildingStarUp>(&BuildingUISelectProcessor::Refresh),
        // The event above arrives before the star is raised.
        On<MEvent_BuildingStarUpCompleted>(&BuildingUISelectProcessor::Refresh),
    };
}

void BuildingUISelectProcessor::Open(const MEvent_BuildingUISelectOpen& event) {
    SceneAbstractData& scene = SceneData::Current();
    const SlotAbstractData* slot = scene.GetSlot(event.slotIndex);
    // A request that comes while the window is loading or open is dropped, so the remembered slot
    // stays the one on show.
    if (!slot || _uiSelect.IsLoadingOrOpen()) return;
    _selectSlotIndex = event.slotIndex;

    const auto isOnOffer = [slot](const BuildingAbstractData& type) { return type.isUnlock && FitsSlot(type, *slot); };
    if (std::ranges::none_of(scene.buildingDatas, isOnOffer)) {
        return CommonUI::ShowAlert(Tr("提示"),
                                   Tr("还没有解锁任何一座{0}", BuildingUtils::GetSizeString(slot->GetSize())));
    }
    // Runs once the view exists and holds the slot by pointer, so the slot record must still be
    // there by then.
    _uiSelect.Open([slot](UIBuildingSelect& view) {
        view.InitData(slot);
        Dispatch(MEvent_BuildingUISelectOpened{});
    });
}

void BuildingUISelectProcessor::Close() {
    _uiSelect.Close();
    _selectSlotIndex = kNoSlot;
}

void BuildingUISelectProcessor::Place(const MEvent_BuildingUISelectTarget& event) {
    if (_selectSlotIndex == kNoSlot) return;
    // Written before the event below, so its listeners already find the new building on the slot.
    SceneData::Current().GetSlot(_selectSlotIndex)->buildingId = event.buildingIndex;
    Dispatch(MEvent_SlotChangeBuilding{.slotIndex = _selectSlotIndex, .buildingIndex = event.buildingIndex});
    CommonEventList::SaveSoon();
    // Comes last, because it resets the slot index that the steps above use.
    Close();
}

void BuildingUISelectProcessor::Refresh() {
    // Without an argument the window keeps its slot and rebuilds its content.
    if (_uiSelect) _uiSelect->InitData();
}
