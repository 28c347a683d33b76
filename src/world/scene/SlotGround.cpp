/*
 * Polls the current scene's slot record on each update and switches three child nodes to match, so
 * no event is needed.
 */
#include "world/scene/SlotGround.h"

#include "engine/assets/Fields.h"
#include "world/scene/SceneData.h"

template class ComponentType<SlotGround>;

void SlotGround::Bind(Fields& fields) {
    BIND_FIELDS(fields, _index, _locked, _empty, _built);
}

void SlotGround::Update() {
    SceneAbstractData* scene = SceneData::Instance().GetCurrentScene();
    const SlotAbstractData* slot = scene ? scene->GetSlot(_index) : nullptr;
    if (!slot) return;
    _locked->SetActive(slot->isLock);
    // A locked slot shows only _locked, even if a building is recorded.
    _empty->SetActive(!slot->isLock && !slot->HasBuilding());
    _built->SetActive(!slot->isLock && slot->HasBuilding());
}
