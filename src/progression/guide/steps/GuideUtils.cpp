/*
 * Answers the steps' questions about the tutorial's park and the open windows, and sets the mask's
 * margins for two kinds of button. Nothing is cached, so each call sees the current state.
 */
#include "progression/guide/steps/GuideUtils.h"

#include "progression/guide/UIGuideMask.h"
#include "shell/GlobalData.h"
#include "shell/boot/GameLoader.h"
#include "shell/config/BuildingConfig.h"
#include "shell/hud/UIHUD.h"
#include "shell/ui/CommonUI.h"
#include "world/scene/SceneData.h"

SceneAbstractData& GuideUtils::GetPark() {
    SceneAbstractData* park = SceneData::Instance().GetScene(GlobalData::DEFAULT_SCENE_NAME);
    // Falls back to the current park, so callers always get a valid reference.
    return park ? *park : SceneData::Current();
}

bool GuideUtils::IsUnlocked(int buildingId) {
    const BuildingAbstractData* building = GetPark().GetBuildingData(buildingId);
    return building && building->isUnlock;
}

bool GuideUtils::CanAfford(int buildingId) {
    const BuildingAbstractData* building = GetPark().GetBuildingData(buildingId);
    const BuildingConfigData* cfg = building ? building->GetCfg() : nullptr;
    // Cash equal to the cost is enough. Whether the building is already unlocked plays no part.
    return cfg && cfg->unlockCost <= GetPark().cash();
}

int GuideUtils::GetFirstSlotBuilding() {
    return GetPark().slotDatas.at(kFirstSlot).buildingId;
}

bool GuideUtils::IsWindowBusy(std::string_view ignoreStr) {
    // `ignoreStr` excuses only views that are loading; an open window counts whatever its path.
    return CommonUI::HasUIInPopUp() || CommonUI::HasUILoading(ignoreStr);
}

bool GuideUtils::IsLoading(std::string_view path) {
    return GameLoader::HasStartWithLoadingPath(path, {});
}

bool GuideUtils::HasHUD() {
    return static_cast<bool>(UIHUD::Find());
}

void GuideUtils::PointAtWideButton(UIGuideMask& mask, Node& button) {
    mask.SetTarget(&button);
    mask.mask->offsetLeft = 10;
    mask.mask->offsetRight = 11;
    mask.arrowOffsetY = 117;
}

// Builds on the wide button's side margins and arrow height, so changes there show here too.
void GuideUtils::PointAtHUDButton(UIGuideMask& mask, Node& button) {
    PointAtWideButton(mask, button);
    mask.mask->offsetUp = 12;
    mask.mask->offsetDown = 19;
}
