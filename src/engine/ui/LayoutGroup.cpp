/*
 * Lays children out in two passes. The first measures each line to find the size of the content,
 * to which the node may be fitted, and the second places the children within the final size. Both
 * split the children with the same measuring method, so they agree on where a line ends. The three
 * component types differ only in direction and line length.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/assets/Fields.h"

template class ComponentType<Row>;
template class ComponentType<Column>;
template class ComponentType<Grid>;

namespace {

bool TakesRoom(const Node& child) {
    return child.IsActive() && !child.IsBeingDestroyed();
}

}  // namespace

void LayoutGroup::Arrange() {
    Node& node = GetNode();
    const auto& children = node.GetChildren();
    const int across = 1 - _axis;
    Vec2 content(0);
    for (size_t begin = 0; begin < children.size();) {
        const Line line = MeasureLine(begin);
        content[_axis] = std::max(content[_axis], line.size[_axis]);
        // No gap goes before the first line, so three lines of 40 with gaps of 10 make 140.
        content[across] += line.size[across] + (begin > 0 ? _spacing[across] : 0);
        begin = line.end;
    }
    const Vec2 before(_padding.x, _padding.y);
    const Vec2 padding = before + Vec2(_padding.z, _padding.w);
    FitNode(node, _fit, glm::max(content + padding, _minSize));

    // From here on y runs down from the top left, as the lines do.
    const Vec2 align(_align.x, 1 - _align.y);
    // Must follow the fit, which may change the size. With 300 of width, 10 of padding on both
    // sides and 200 of content, 80 are left over, so a centred start is at 10 + 40 = 50.
    const Vec2 start = before + (node.GetSize() - padding - content) * align;
    const Rect rect = node.GetRect();
    Vec2 pen = start;
    for (size_t i = 0; i < children.size();) {
        const Line line = MeasureLine(i);
        for (pen[_axis] = start[_axis]; i < line.end; ++i) {
            Node& child = *children[i];
            if (!TakesRoom(child)) continue;
            Vec2 place = pen;
            place[across] += (line.size[across] - child.GetSize()[across]) * align[across];
            PlaceTopLeft(child, {rect.min.x + place.x, rect.max.y - place.y});
            pen[_axis] += child.GetSize()[_axis] + _spacing[_axis];
        }
        pen[across] += line.size[across] + _spacing[across];
    }
}

void LayoutGroup::Bind(Fields& fields) {
    BIND_FIELDS(fields, _spacing, _padding, _minSize);
    _align = ReadAlignment(fields.GetElement());
    _fit = ReadFit(fields.GetElement());
}

LayoutGroup::Line LayoutGroup::MeasureLine(size_t begin) const {
    const auto& children = GetNode().GetChildren();
    const int across = 1 - _axis;
    Line line{begin};
    for (int count = 0; line.end < children.size(); ++line.end) {
        const Node& child = *children[line.end];
        if (!TakesRoom(child)) continue;
        // Tested after skipping children that take no room, so those at the end join the last line
        // instead of opening an empty one.
        if (count == _lineLength && count > 0) break;
        line.size[_axis] += child.GetSize()[_axis] + (count++ > 0 ? _spacing[_axis] : 0);
        line.size[across] = std::max(line.size[across], child.GetSize()[across]);
    }
    return line;
}

void LayoutGroup::PlaceTopLeft(Node& child, Vec2 corner) {
    // A child of 100 by 40 around its middle has its top left at (-50, 20), so a corner at (0, 0)
    // puts it at (50, -20).
    const Rect rect = child.GetRect();
    const Vec2 position = corner - Vec2(rect.min.x, rect.max.y);
    // Moving a node, even to where it is, makes all under it work out their places again.
    if (glm::distance(position, Vec2(child.GetLocalPosition())) > 1e-3f) child.SetLocalPosition(Vec3(position, 0));
}

void Grid::Bind(Fields& fields) {
    LayoutGroup::Bind(fields);
    _lineLength = fields.GetElement().Get<int>("columns");
}
