#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/RecyclingList.h"

/// Base of a recycling list's cell that shows one `T`. It is on the root of the cell's template.
template <typename T>
class LoopScrollCell : public Component {
public:
    virtual void ScrollCellContent(const T& /*data*/) {}
    virtual void ScrollCellIndex(int /*index*/) {}
};

/// Fills the cells of a recycling list from an array. An index outside it leaves the cell as it is.
template <typename T>
class LoopScrollNoNegaDataSource : public ListDataSource {
public:
    explicit LoopScrollNoNegaDataSource(std::vector<T> objects) : objectsToFill(std::move(objects)) {}

    void ProvideData(Node& cell, int idx) override {
        if (idx < 0 || idx >= std::ssize(objectsToFill)) return;
        if (auto* view = cell.FindComponent<LoopScrollCell<T>>()) view->ScrollCellContent(objectsToFill[idx]);
    }

    std::vector<T> objectsToFill;
};
