#pragma once

#include "engine/render/Geometry.h"

class Element;
class ShapeBuilder;

/// The triangles of the shapes that `holder` has as children. See docs/models.md.
Geometry BuildShapes(const Element& holder);

/// One function for each tag.
namespace Shapes {

/// Adds the children of the builder's element, moved by `frame`.
void AddChildren(const ShapeBuilder& outer, const Mat4& frame);

// Turned about y.
void Lathe(const ShapeBuilder& shape);
void Cylinder(const ShapeBuilder& shape);
void Cone(const ShapeBuilder& shape);
void Sphere(const ShapeBuilder& shape);
void Dome(const ShapeBuilder& shape);
void Torus(const ShapeBuilder& shape);
void Disc(const ShapeBuilder& shape);

// Blocks and outlines.
void Box(const ShapeBuilder& shape);
void Ball(const ShapeBuilder& shape);
void Star(const ShapeBuilder& shape);
void Extrude(const ShapeBuilder& shape);
void Patch(const ShapeBuilder& shape);

// Along a line.
void Beam(const ShapeBuilder& shape);
void Tube(const ShapeBuilder& shape);
void Ribbon(const ShapeBuilder& shape);
void Along(const ShapeBuilder& shape);

}  // namespace Shapes
