/*
 * Applies animated alpha and colour to its own colour, and reports Fill as not handled, so that a
 * subclass can take it.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/Fields.h"

bool Graphic::Animate(AnimatedProperty property, Vec4 value) {
    if (property == AnimatedProperty::Alpha) color.a = value.x;
    if (property == AnimatedProperty::Color) color = Color::FromVec4(value);
    return property != AnimatedProperty::Fill;
}

void Graphic::Bind(Fields& fields) {
    BIND_FIELDS(fields, color, grey, takesPointer);
}
