#pragma once

#include "engine/ui/LayoutPass.h"

/// Places the active children of its node in lines. They keep their own sizes.
class LayoutGroup : public Component, private LayoutPass::Member {
public:
    void Arrange() override;

protected:
    /// `axis` is 0 for lines that run to the right and 1 for lines that run down.
    explicit LayoutGroup(int axis) : _axis(axis) {}

    void Bind(Fields& fields) override;
    void OnEnable() override { LayoutPass::Add(*this, GetNode()); }
    void OnDisable() override { LayoutPass::Remove(*this); }

    /// Children to a line. Zero for no limit.
    int _lineLength = 0;

private:
    struct Line {
        size_t end;
        Vec2 size{0};
    };

    Line MeasureLine(size_t begin) const;
    /// `corner` is in the node's own space.
    static void PlaceTopLeft(Node& child, Vec2 corner);

    int _axis;
    Vec2 _spacing{0};
    /// Left, top, right, bottom.
    Vec4 _padding{0};
    Vec2 _align{0.5f};
    /// The axes along which the node takes the size of its content, and the least that it takes.
    glm::bvec2 _fit{false};
    Vec2 _minSize{0};
};

class Row : public LayoutGroup {
public:
    Row() : LayoutGroup(0) {}
};

class Column : public LayoutGroup {
public:
    Column() : LayoutGroup(1) {}
};

/// Rows of a given number of columns.
class Grid : public LayoutGroup {
public:
    Grid() : LayoutGroup(0) {}

protected:
    void Bind(Fields& fields) override;
};
