/*
 * Narrows the clip it is given, so nested masks leave what they share.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/ComponentType.h"

template class ComponentType<RectMask>;

void RectMask::Affect(UiState& state) const {
    state.clip = state.clip.Intersection(GetNode().GetWorldRect());
}
