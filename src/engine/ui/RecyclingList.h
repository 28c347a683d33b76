#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/ui/ScrollRect.h"

class Template;

class ListDataSource {
public:
    virtual ~ListDataSource() = default;
    /// Makes `cell`, which may have shown another item, show item `index`.
    virtual void ProvideData(Node& cell, int index) = 0;
};

/// A scrolling row or column of equal cells, of which only those in view exist. They are children of the content, in
/// the order of their items.
class RecyclingList : public ScrollRect {
public:
    std::shared_ptr<ListDataSource> dataSource;
    int totalCount = 0;

    /// Goes back to the first item, and fills the cells.
    void RefillCells();
    /// Fills the cells in view again, where they are.
    void RefreshCells();
    /// At `speed` units a second, or at once when that is 0.
    void ScrollToCell(int index, float speed = 0);

protected:
    void Bind(Fields& fields) override;
    void Update() override;

private:
    /// Drops the cells that have left the view and fills those that have entered it.
    void UpdateCells();
    Ref<Node> TakeCell(int index);
    Ref<Node> CreateCell();
    void Recycle(const Ref<Node>& cell);
    float GetStride() const { return _cellLength + _spacing; }

    const Template* _cell = nullptr;
    float _spacing = 0;
    /// Before the first cell and after the last.
    float _padding = 0;
    /// 0 for a row and 1 for a column, whether or not scrolling is locked.
    int _axis = 1;
    /// Measured on the first cell.
    float _cellLength = 0;
    int _firstShown = 0;
    std::deque<Ref<Node>> _shown;
    std::vector<Ref<Node>> _spare;
};
