/*
 * Shows a badge while the next level or star is affordable. `CheckLevelUp` holds the common
 * conditions and asks the subclass's `CanBuy` for the rest, at once when a building is set and
 * then on a timer, so changes in cash need no event.
 */
#include "world/building/upgrade/UIBuildingHint.h"

#include "engine/assets/Fields.h"
#include "shell/config/BuildingStarConfig.h"
#include "world/building/upgrade/LevelLadder.h"
#include "world/building/upgrade/StarResearch.h"
#include "world/scene/SceneData.h"

template class ComponentType<UIBuildingHintLevelUp>;
template class ComponentType<UIBuildingHintStarUp>;

void UIBuildingHint::SetBuildingData(const BuildingAbstractData* buildingData) {
    _buildingData = buildingData;
    CheckLevelUp();
    CheckCreateTc();
}

void UIBuildingHint::CheckLevelUp() {
    const SceneAbstractData* scene = SceneData::Instance().GetCurrentScene();
    // Only the current park's cash is looked at, so a building of another park gets no badge. The
    // null tests come first because the next line dereferences both pointers.
    const bool isHere = _buildingData && scene && _buildingData->GetSceneName() == scene->sceneName;
    _badge->SetActive(isHere && CanBuy(*_buildingData, scene->cash()));
}

void UIBuildingHint::CheckCreateTc() {
    // Both `Start` and `SetBuildingData` come here, and the test keeps the second call from
    // starting a running timer over.
    if (!_tcChecker.IsRunning()) _tcChecker.Repeat(-1);
}

void UIBuildingHintLevelUp::Bind(Fields& fields) {
    fields.Bind("transLevelUp", _badge);
}

bool UIBuildingHintLevelUp::CanBuy(const BuildingAbstractData& building, double money) const {
    // At the top level the step has no levels, so the badge stays hidden however much money there
    // is.
    return LevelLadder(building.index, building.level).GetStep(SelectOption::One, money).affordable.levels > 0;
}

void UIBuildingHintStarUp::Bind(Fields& fields) {
    fields.Bind("transStarUp", _badge);
}

bool UIBuildingHintStarUp::CanBuy(const BuildingAbstractData& building, double money) const {
    const BuildingStarConfigData* next = StarResearch::GetNextStar(building);
    return next && !StarResearch::IsRunning(building) && next->cost <= money;
}
