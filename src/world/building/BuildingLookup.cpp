/*
 * Answers questions about building records by going through the scene data and the config, and
 * keeps nothing of its own.
 */
#include "world/building/BuildingLookup.h"

#include "shell/config/BuildingConfig.h"
#include "world/scene/SceneData.h"

SceneAbstractData& GetSceneOf(const BuildingAbstractData& building) {
    return *SceneData::Instance().GetScene(building.GetSceneName());
}

BuildingAbstractData* GetBuildingOnSlot(int slotIndex) {
    const SlotAbstractData* slot = SceneData::Current().GetSlot(slotIndex);
    return slot ? slot->GetBuildingData() : nullptr;
}

bool FitsSlot(const BuildingAbstractData& building, const SlotAbstractData& slot) {
    const BuildingConfigData* cfg = building.GetCfg();
    // A record without a config entry fits no slot.
    return cfg && cfg->size == slot.GetSize();
}
