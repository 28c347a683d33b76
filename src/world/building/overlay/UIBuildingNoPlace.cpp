/*
 * Turns a tap on its button into a request for the selection window. The slot index is read at the
 * tap, so changing the field redirects the marker.
 */
#include "world/building/overlay/UIBuildingNoPlace.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "framework/module/ModuleEventManager.h"
#include "world/building/BuildingEvents.h"

template class ComponentType<UIBuildingNoPlace>;

void UIBuildingNoPlace::Bind(Fields& fields) {
    BIND_FIELDS(fields, btnPlace);
    btnPlace->onClick.Add(this, &UIBuildingNoPlace::OnClickPlace);
}

void UIBuildingNoPlace::OnClickPlace() const {
    Dispatch(MEvent_BuildingUISelectOpen{.slotIndex = slotIndex});
}
