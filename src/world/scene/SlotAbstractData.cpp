/*
 * Builds a slot from its saved part and finds its size and attraction by scene name on each call,
 * holding no pointer to either.
 */
#include "world/scene/SlotAbstractData.h"

#include "shell/config/SlotConfig.h"
#include "world/scene/SceneData.h"

SlotAbstractData::SlotAbstractData(const SlotSaveData& saved, std::string sceneName)
    : SlotSaveData(saved), _sceneName(std::move(sceneName)) {}

std::string SlotAbstractData::GetSize() const {
    return SlotConfig::Instance().GetSlotSize(_sceneName, index);
}

BuildingAbstractData* SlotAbstractData::GetBuildingData() const {
    // An empty slot skips the scene lookup.
    SceneAbstractData* scene = HasBuilding() ? SceneData::Instance().GetScene(_sceneName) : nullptr;
    return scene ? scene->GetBuildingData(buildingId) : nullptr;
}
