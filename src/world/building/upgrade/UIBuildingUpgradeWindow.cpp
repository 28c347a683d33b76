/*
 * Ties an upgrade window to one building and slot and redraws the part that the windows share.
 * InitData stores both and refreshes at once; RefreshUI fills the summary, then lets the derived
 * window's RefreshOffer draw the rest.
 */
#include "world/building/upgrade/UIBuildingUpgradeWindow.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/module/ModuleEventManager.h"
#include "world/building/BuildingEvents.h"
#include "world/building/BuildingLookup.h"
#include "world/building/upgrade/BuildingSummary.h"
#include "world/scene/SceneAbstractData.h"

void UIBuildingUpgradeWindow::InitData(BuildingAbstractData& buildingData, int slotIndex) {
    _buildingData = &buildingData;
    _slotIndex = slotIndex;
    RefreshUI();
}

void UIBuildingUpgradeWindow::RefreshUI() {
    if (!_buildingData) return;
    summary->Show(*_buildingData);
    // The name and picture are read back from the summary, so Show has to run before these two
    // lines.
    textBuildingName->SetText(summary->textName->GetText());
    imageCurBuilding->sprite = summary->imageBuilding->sprite;
    RefreshOffer();
}

std::string UIBuildingUpgradeWindow::AsGain(std::string_view text) {
    return fmt::format("<color=#b54438><size=24>{}</size></color>", text);
}

void UIBuildingUpgradeWindow::Bind(Fields& fields) {
    UIWindow::Bind(fields);
    BIND_FIELDS(fields, summary, textBuildingName, imageCurBuilding, btnReplace);
    btnReplace->onClick.Add(this, &UIBuildingUpgradeWindow::OnClickReplace);
}

// Dereferences the building without a check, so it may be called only after InitData.
double UIBuildingUpgradeWindow::GetMoney() const {
    return GetSceneOf(*_buildingData).cash();
}

void UIBuildingUpgradeWindow::OnClickReplace() {
    OnClosed();
    if (_buildingData) Dispatch(MEvent_BuildingUISelectOpen{.slotIndex = _slotIndex});
}
