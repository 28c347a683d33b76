#pragma once

#include <vector>

#include "engine/scene/Node.h"

class Element;

/// Runs the components that size and place nodes, at the end of each frame.
class LayoutPass {
public:
    class Member {
    public:
        virtual void Arrange() = 0;

    protected:
        ~Member() = default;
    };

    static void Add(Member& member, const Node& node);
    static void Remove(Member& member);
    /// Call it early to measure a view in the frame in which it was filled.
    static void Run();

private:
    struct Entry {
        Member* member;
        int depth;
    };

    /// Deepest first, since a node fits around its children.
    std::vector<Entry> _entries;
};

/// The attribute "align" as fractions from the bottom left.
Vec2 ReadAlignment(const Element& element);
/// The axes that the attribute "fit" names.
glm::bvec2 ReadFit(const Element& element);
/// Sets the node's size along those axes.
void FitNode(Node& node, glm::bvec2 axes, Vec2 size);
