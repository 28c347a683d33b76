/*
 * Plays the shared pop on transScale and then runs closeCall, which is read only when the pop
 * ends, so it may be set after Play.
 */
#include "world/building/overlay/UIBuildingHallClick.h"

#include "engine/assets/Fields.h"
#include "world/building/overlay/PopAnimation.h"

template class ComponentType<UIBuildingHallClick>;

void UIBuildingHallClick::Bind(Fields& fields) {
    BIND_FIELDS(fields, transScale);
}

void UIBuildingHallClick::Play() {
    PlayPopAnimation(*transScale, {this, [this] { closeCall(); }});
}
