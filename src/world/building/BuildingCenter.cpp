/*
 * Binds a park's authored anchors, tap targets, animations and interface-hiding settings to the
 * fields that the game reads.
 */
#include "world/building/BuildingCenter.h"

#include "engine/anim/Animation.h"
#include "engine/assets/Fields.h"

template class ComponentType<BuildingCenter>;

void BuildingCenter::Bind(Fields& fields) {
    BIND_FIELDS(fields, slotColliders, buildingAnchors, mainBuilding, animMainBuilding, mainBuildingPos, transSpeaker,
                animSpeaker, uiResumeCube, isHideUI, hideUITimes);
}
