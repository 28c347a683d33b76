/*
 * Walks a tree of elements and gathers the triangles of its shapes into one geometry. BuildShapes
 * starts with the holder's children; AddChildren makes a builder for each, and AddShape picks the
 * function for its tag. Groups and "along" call AddChildren again, so the tree is followed to any
 * depth, with the transform and paint handed down in the builders.
 */
#include "engine/render/shapes/Shapes.h"

#include <map>

#include "engine/render/shapes/ShapeBuilder.h"

namespace {

void Group(const ShapeBuilder& shape) {
    Shapes::AddChildren(shape, Mat4(1));
}

void AddShape(const ShapeBuilder& shape) {
    using namespace Shapes;
    static const std::map<std::string_view, void (*)(const ShapeBuilder&)> kShapes{
        {"group", Group}, {"lathe", Lathe},  {"cylinder", Cylinder}, {"cone", Cone}, {"sphere", Shapes::Sphere},
        {"dome", Dome},   {"torus", Torus},  {"disc", Disc},         {"box", Box},   {"ball", Ball},
        {"star", Star},   {"patch", Patch},  {"extrude", Extrude},   {"beam", Beam}, {"tube", Tube},
        {"along", Along}, {"ribbon", Ribbon}};
    const auto entry = kShapes.find(shape.element.tag);
    if (entry == kShapes.end()) shape.element.Fail("unknown shape");
    // Other shapes do not look at their children, so these would vanish without a word.
    if (entry->second != Group && entry->second != Along && !shape.element.children.empty()) {
        shape.element.Fail("cannot hold other shapes");
    }
    shape.element.Locate([&] { entry->second(shape); });
}

Sphere Enclose(const std::vector<Face>& faces) {
    if (faces.empty()) return {};
    Vec3 low = faces[0].corners[0];
    Vec3 high = low;
    for (const Face& face : faces) {
        for (const Vec3& corner : face.corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    // The sphere around the bounding box, which can be larger than needed: a cube of side 1 gets a
    // radius of 0.87.
    return {(low + high) * 0.5f, glm::distance(low, high) * 0.5f};
}

}  // namespace

void Shapes::AddChildren(const ShapeBuilder& outer, const Mat4& frame) {
    for (const Element& child : outer.element.children) {
        AddShape({outer, child, frame});
        const auto mirror = child.Choose<Vec3>("mirror", {{"", Vec3(1)}, {"x", {-1, 1, 1}}, {"z", {1, 1, -1}}});
        // The mirror acts after the child's own pose, so a child at x = 2 gets a twin at x = -2.
        // AddTriangle corrects the normals of the twin.
        if (mirror != Vec3(1)) AddShape({outer, child, frame * Pose{.scale = mirror}.ToMatrix()});
    }
}

Geometry BuildShapes(const Element& holder) {
    Geometry geometry;
    Shapes::AddChildren({holder, geometry}, Mat4(1));
    geometry.faces.shrink_to_fit();
    // Needs the finished list of faces.
    geometry.bounds = Enclose(geometry.faces);
    geometry.place = holder.place;
    return geometry;
}
