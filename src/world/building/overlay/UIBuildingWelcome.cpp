/*
 * Plays the shared pop on transWelcome and then runs closeCall, which is read only when the pop
 * ends, so it may be set after Play.
 */
#include "world/building/overlay/UIBuildingWelcome.h"

#include "engine/assets/Fields.h"
#include "world/building/overlay/PopAnimation.h"

template class ComponentType<UIBuildingWelcome>;

void UIBuildingWelcome::Bind(Fields& fields) {
    BIND_FIELDS(fields, transWelcome);
}

void UIBuildingWelcome::Play() {
    PlayPopAnimation(*transWelcome, {this, [this] { closeCall(); }});
}
