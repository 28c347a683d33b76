/*
 * Shows the name and picture of one attraction type and, when the window closes, sends the config
 * it was given along with the closing event.
 */
#include "world/building/book/UIBuildingUnlock.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/BuildingConfig.h"
#include "shell/config/Translate.h"
#include "world/building/BuildingEvents.h"
#include "world/building/BuildingUtils.h"

template class ComponentType<UIBuildingUnlock>;

void UIBuildingUnlock::InitData(const BuildingConfigData* cfg) {
    // Stored before the null check, so a null config replaces the old one in the closing event
    // while the text and picture stay unchanged.
    _cfg = cfg;
    if (!cfg) return;
    textDesc->SetText(Tr("解锁新建筑\n{0}", Tr(cfg->buildingName)));
    imageBuilding->sprite = BuildingUtils::GetBuildingSprite(cfg->index);
}

void UIBuildingUnlock::Bind(Fields& fields) {
    UIWindow::Bind(fields);
    BIND_FIELDS(fields, imageBuilding, textDesc);
}

void UIBuildingUnlock::OnClosed() {
    Dispatch(MEvent_BuildingUnlockPopUpClose{.cfg = _cfg});
}
