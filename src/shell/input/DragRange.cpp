/*
 * Instantiates `ComponentType` for `DragRange` and lists the fields that it binds.
 */
#include "shell/input/DragRange.h"

#include "engine/assets/Fields.h"

template class ComponentType<DragRange>;

void DragRange::Bind(Fields& fields) {
    BIND_FIELDS(fields, minX, minY, maxX, maxY, scaleMinX, minScale, maxScale, originSize);
}
