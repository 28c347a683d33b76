#pragma once

#include <vector>

#include "framework/timer/EnterFrame.h"

class Node;

/// Keeps sibling sprites drawn back to front, every frame: the higher first, and at equal height the one on the right.
class DepthSort : public IFrame {
public:
    /// The list outlives the sorter, which reorders it.
    explicit DepthSort(std::vector<Ref<Node>>& list) : _list(list) {}

    void Start() { EnterFrame::add(this); }
    void dispose() { EnterFrame::remove(this); }
    void Update() override;

private:
    std::vector<Ref<Node>>& _list;
};
