#pragma once

#include "engine/render/Geometry.h"

class Element;

/// The triangles of the shapes that `holder` has as children. See docs/models.md.
Geometry BuildShapes(const Element& holder);
