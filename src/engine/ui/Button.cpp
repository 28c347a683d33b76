/*
 * Passes a click on to the signal only while interactable.
 */
#include "engine/ui/Button.h"

#include "engine/scene/ComponentType.h"

template class ComponentType<Button>;

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick();
}
