/*
 * Holds one attraction's model and steps its current state on each update, beginning with the
 * waiting state that RunState sets.
 */
#include "world/building/BuildingModel.h"

#include "engine/anim/Animation.h"
#include "world/building/BuildingStates.h"
#include "world/scene/SlotAbstractData.h"

// The argument is moved into realGo, so the animation lookups read the member, which is declared
// before them and therefore initialized first.
BuildingModel::BuildingModel(Ref<Node> model, SlotAbstractData& slot)
    : realGo(std::move(model)),
      slotData(&slot),
      buildingData(slot.GetBuildingData()),
      shareData{.model = this},
      anim(realGo->GetComponentInDirectChildren<Animation>()),
      animClick(realGo->GetComponent<Animation>()) {}

// Defined here because unique_ptr needs the complete state type to delete it, and the class header
// only declares that type.
BuildingModel::~BuildingModel() = default;

void BuildingModel::RunState() {
    currentState = TakeState<StateBuildingWaiting>(shareData, GetNode());
}

void BuildingModel::PlayStatusAnim(std::string_view animName) {
    if (anim) anim->Play(animName);
}

void BuildingModel::PlayClickAnim() {
    if (!animClick) return;
    animClick->Stop();
    animClick->Play(BuildingAnimConst::Click);
}

void BuildingModel::Update() {
    StepState(currentState);
}
