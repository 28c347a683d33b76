/*
 * Writes an attraction's name, picture, numbers and stars into the widgets once per `Show`, and
 * hands the same record to the two badges. The texts are a snapshot and stay as they are until the
 * next `Show`, whereas the badges keep checking the record on their own timer.
 */
#include "world/building/upgrade/BuildingSummary.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/display/DisplayUtils.h"
#include "shell/config/BuildingConfig.h"
#include "shell/config/Translate.h"
#include "shell/ui/widgets/StarRow.h"
#include "world/building/BuildingAbstractData.h"
#include "world/building/BuildingUtils.h"
#include "world/building/upgrade/StarResearch.h"
#include "world/building/upgrade/UIBuildingHint.h"

template class ComponentType<BuildingSummary>;

void BuildingSummary::Show(const BuildingAbstractData& building) {
    textName->SetText(Tr(building.GetCfg()->buildingName));
    imageBuilding->sprite = BuildingUtils::GetBuildingSprite(building.index);
    BuildingUtils::SetBuildingLevelUI(building, *imageBuildingLevel);
    textBuildingLevel->SetText(Tr("Lv.{0}", building.level));
    textBuildingMoney->SetText(Tr("门票:{0}/人", DisplayUtils::ToSIPrefix(BuildingUtils::GetGamePrice(building))));
    textBuildingRepute->SetText(Tr("名声:{0}/人", DisplayUtils::ToSIPrefix(BuildingUtils::GetGameRepute(building))));
    textBuildingPeople->SetText(Tr("容纳人数:{0}", BuildingUtils::GetGamePlayerCount(building)));
    StarResearch::ShowStars(*stars, &building);
    // Both badges store this pointer and read the record again at each periodic check, long after
    // `Show` has returned. The record must therefore stay alive until the badges get another one
    // or null.
    redPointLevelUp->SetBuildingData(&building);
    redPointStarUp->SetBuildingData(&building);
}

void BuildingSummary::Bind(Fields& fields) {
    BIND_FIELDS(fields, textName, imageBuilding, imageBuildingLevel, textBuildingLevel, textBuildingMoney,
                textBuildingRepute, textBuildingPeople, stars, redPointLevelUp, redPointStarUp);
}
