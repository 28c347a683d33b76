/*
 * Helpers shared by the overlays of a slot: one ties a view to the slot's anchor and adds it to
 * the world layer, the other reads the play state from the building's model.
 */
#include "world/building/overlay/SlotOverlay.h"

#include "shell/ui/LayerManager.h"
#include "shell/ui/widgets/UIModelBlind.h"
#include "world/building/BuildingCenter.h"
#include "world/building/BuildingManager.h"
#include "world/scene/SceneCenterProcessor.h"

Ref<UIModelBlind> ShowOverSlot(Node& view, int slotIndex, float height) {
    const Ref<Node> anchor = SceneCenterProcessor::buildingCenter()->GetAnchor(slotIndex);
    Ref<UIModelBlind> follower = UIModelBlind::Attach(view, anchor, {0, height});
    LayerManager::uiContainer().AddWorld(view);
    return follower;
}

bool IsSlotPlaying(int slotIndex) {
    const Ref<BuildingModel> model = BuildingManager::Instance().GetBuilding(slotIndex);
    // A slot without a model counts as not playing.
    return model && model->shareData.isPlaying;
}
