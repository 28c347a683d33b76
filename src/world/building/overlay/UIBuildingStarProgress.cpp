/*
 * Draws the stars for a slot index. The building is looked up again at each refresh and not
 * stored, so RefreshStar also picks up a different attraction on the same slot.
 */
#include "world/building/overlay/UIBuildingStarProgress.h"

#include "engine/assets/Fields.h"
#include "shell/ui/widgets/StarRow.h"
#include "world/building/BuildingLookup.h"
#include "world/building/upgrade/StarResearch.h"

template class ComponentType<UIBuildingStarProgress>;

void UIBuildingStarProgress::SetSlotIndex(int slotIndex) {
    _slotIndex = slotIndex;
    RefreshStar();
}

void UIBuildingStarProgress::RefreshStar() {
    StarResearch::ShowStars(*objStar, GetBuildingOnSlot(_slotIndex));
}

void UIBuildingStarProgress::Bind(Fields& fields) {
    BIND_FIELDS(fields, objStar);
}
