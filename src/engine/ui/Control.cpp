/*
 * Adds greyness and sinking to the UI state, without clearing the grey that is already set there.
 */
#include "engine/ui/Control.h"

#include "engine/assets/Fields.h"

void Control::Affect(UiState& state) const {
    state.grey |= !interactable;
    if (_isHeld && interactable && _sink > 0) {
        state.sink = _sink;
        state.sunken = &GetNode();
    }
}

void Control::Bind(Fields& fields) {
    BIND_FIELDS(fields, interactable, _sink);
}
