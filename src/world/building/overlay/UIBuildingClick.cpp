/*
 * Offers the actions for one slot and turns each tap into an event that carries the slot index,
 * followed by one that closes the bubble. SetSlotIndex decides which buttons are visible, and the
 * record it looks up also serves the star row and the research countdown. Update polls that
 * countdown, since the time left changes without an event.
 */
#include "world/building/overlay/UIBuildingClick.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/clock/Poll.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/ui/Countdown.h"
#include "shell/ui/widgets/StarRow.h"
#include "world/building/BuildingEvents.h"
#include "world/building/BuildingLookup.h"
#include "world/building/upgrade/StarResearch.h"
#include "world/building/upgrade/UIBuildingHint.h"

template class ComponentType<UIBuildingClick>;

void UIBuildingClick::SetSlotIndex(int slotIndex) {
    _slotIndex = slotIndex;
    _buildingData = GetBuildingOnSlot(slotIndex);
    // An empty slot hides these three and shows btnPlaceInEmpty instead. Both place buttons run
    // the same handler.
    for (const Ref<Button>& option : {btnLevelUp, btnStarUp, btnPlace}) option->GetNode().SetActive(_buildingData);
    btnPlaceInEmpty->GetNode().SetActive(!_buildingData);
    // The hints are given the record even when it is null, so they also hear of an empty slot.
    redPointLevelUp->SetBuildingData(_buildingData);
    redPointStarUp->SetBuildingData(_buildingData);
    // Hides the row again for each new slot, so RefreshStar has to come after SetSlotIndex.
    objStar->GetNode().SetActive(false);
}

void UIBuildingClick::RefreshStar() {
    StarResearch::ShowStars(*objStar, _buildingData);
}

void UIBuildingClick::Bind(Fields& fields) {
    BIND_FIELDS(fields, btnPlace, btnPlaceInEmpty, btnLevelUp, btnStarUp, objStar, textStarUpTime, redPointLevelUp,
                redPointStarUp);
    btnPlace->onClick.Add(this, &UIBuildingClick::OnClickPlace);
    btnPlaceInEmpty->onClick.Add(this, &UIBuildingClick::OnClickPlace);
    btnLevelUp->onClick.Add(this, &UIBuildingClick::OnClickLevelUp);
    btnStarUp->onClick.Add(this, &UIBuildingClick::OnClickStarUp);
}

void UIBuildingClick::Update() {
    // _lastUpdateTime starts one interval in the past, so the first check does not have to wait
    // for a full interval.
    if (!RestartIfOver(_lastUpdateTime, _UPDATE_INTERVAL)) return;
    const bool isResearching = _buildingData && StarResearch::IsRunning(*_buildingData);
    textStarUpTime->SetText(isResearching ? FormatCountdown(StarResearch::GetSecondsLeft(*_buildingData)) : "");
}

void UIBuildingClick::OnClickPlace() const {
    Dispatch(MEvent_BuildingUISelectOpen{.slotIndex = _slotIndex});
    Dispatch(MEvent_BuildingClickUIClose{});
}

void UIBuildingClick::OnClickLevelUp() const {
    Dispatch(MEvent_BuildingUILevelUpOpen{.slotIndex = _slotIndex});
    Dispatch(MEvent_BuildingClickUIClose{});
}

void UIBuildingClick::OnClickStarUp() const {
    // A refusal returns before either event is sent, so the bubble stays open.
    if (!StarResearch::RequireUnlocked()) return;
    Dispatch(MEvent_BuildingUIStarUpOpen{.slotIndex = _slotIndex});
    Dispatch(MEvent_BuildingClickUIClose{});
}
