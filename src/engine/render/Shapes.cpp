/*
 * Gives a default geometry for any element, without reading it.
 */
#include "engine/render/Shapes.h"

Geometry BuildShapes(const Element&) {
    return {};
}
