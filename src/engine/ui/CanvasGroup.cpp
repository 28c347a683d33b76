/*
 * Multiplies its alpha into the state and can only switch pointer blocking off, so nested groups
 * combine: two at 0.5 give 0.25.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Fields.h"

template class ComponentType<CanvasGroup>;

void CanvasGroup::Affect(UiState& state) const {
    state.alpha *= alpha;
    state.blocksPointer &= blocksPointer;
}

bool CanvasGroup::Animate(AnimatedProperty property, Vec4 value) {
    if (property == AnimatedProperty::Alpha) alpha = value.x;
    return property == AnimatedProperty::Alpha;
}

void CanvasGroup::Bind(Fields& fields) {
    BIND_FIELDS(fields, alpha, blocksPointer);
}
