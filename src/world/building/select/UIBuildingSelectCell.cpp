/*
 * Shows one entry of the selection list and sends the event that fits it when tapped.
 * ScrollCellContent may run many times on the same cell, so it sets the visibility of the parts
 * both ways, and _data is what later tells OnClickSelf whether the cell is a type or the link.
 */
#include "world/building/select/UIBuildingSelectCell.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/BuildingConfig.h"
#include "shell/config/LocalizationConfig.h"
#include "shell/config/Translate.h"
#include "world/building/BuildingAbstractData.h"
#include "world/building/BuildingEvents.h"
#include "world/building/BuildingUtils.h"
#include "world/scene/SlotAbstractData.h"

template class ComponentType<UIBuildingSelectCell>;

void UIBuildingSelectCell::ScrollCellContent(const BuildingAbstractData* data, const SlotAbstractData* slot) {
    // A missing slot also makes the cell the link, so the slot is read below only when both
    // pointers are set.
    _data = slot ? data : nullptr;
    const bool isPlaced = _data && slot->buildingId == _data->index;
    imageSelected1->SetActive(isPlaced);
    imageSelected2->SetActive(isPlaced);
    textMore->GetNode().SetActive(!_data);
    textName->GetNode().SetActive(_data);
    imageBuilding->GetNode().SetActive(_data);
    // The link has no record, so the lines below, which all read one, must not run for it.
    if (!_data) return;

    textName->SetText(Tr(_data->GetCfg()->buildingName));
    textName->color = isPlaced ? _colorPlaced : _colorOther;
    imageBuilding->sprite = BuildingUtils::GetBuildingSprite(_data->index);
    BuildingUtils::SetBuildingLevelUI(*_data, *imageBuildingLevel);
    textLevel->SetText(std::to_string(_data->level));
}

void UIBuildingSelectCell::Bind(Fields& fields) {
    BIND_FIELDS(fields, btnBuilding, textName, imageBuilding, imageBuildingLevel, textLevel, textMore, imageSelected1,
                imageSelected2, _colorPlaced, _colorOther);
    btnBuilding->onClick.Add(this, &UIBuildingSelectCell::OnClickSelf);
}

void UIBuildingSelectCell::OnCreate() {
    LocalizationConfig::Instance().ReplaceUIString(&GetNode());
}

void UIBuildingSelectCell::OnClickSelf() const {
    // The type already on the slot is not treated apart: tapping it sends its index like any
    // other.
    if (_data) return Dispatch(MEvent_BuildingUISelectTarget{.buildingIndex = _data->index});
    // The link closes the selection window before it asks for the catalogue.
    Dispatch(MEvent_BuildingUISelectClose{});
    Dispatch(MEvent_BuildingUIBookOpen{});
}
