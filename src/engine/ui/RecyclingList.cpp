/*
 * Shows a long list with few nodes by moving cells between a deque of those in view and a pool of
 * inactive spares. UpdateCells does the work, on each update and around every jump: it sizes the
 * content for all items, recycles the cells that left and takes cells for the items that entered.
 * The shown cells stand for consecutive items from _firstShown on.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/ui/LayoutPass.h"

template class ComponentType<RecyclingList>;

void RecyclingList::RefillCells() {
    // With nothing shown, UpdateCells asks for the data of every cell in view again.
    for (; !_shown.empty(); _shown.pop_back()) Recycle(_shown.back());
    ScrollTo(Vec2(0));
    UpdateCells();
}

void RecyclingList::RefreshCells() {
    for (int i = 0; dataSource && i < std::ssize(_shown) && _firstShown + i < totalCount; ++i) {
        dataSource->ProvideData(*_shown[static_cast<size_t>(i)], _firstShown + i);
    }
    UpdateCells();
}

void RecyclingList::ScrollToCell(int index, float speed) {
    // The stride needs a measured cell, and the scroll limits need content sized for the present
    // count.
    UpdateCells();
    Vec2 offset(0);
    offset[_axis] = static_cast<float>(index) * GetStride();
    ScrollTo(offset, speed);
    UpdateCells();
}

void RecyclingList::Bind(Fields& fields) {
    ScrollRect::Bind(fields);
    BIND_FIELDS(fields, _cell, _spacing, _padding);
    if (!_cell) fields.GetElement().Fail("needs a cell");
    _axis = horizontal ? 0 : 1;
}

void RecyclingList::Update() {
    ScrollRect::Update();
    UpdateCells();
}

void RecyclingList::UpdateCells() {
    const int count = dataSource ? std::max(totalCount, 0) : 0;
    if (_cellLength == 0) {
        if (count == 0) return;
        // The first cell is made to be measured, then waits among the spares.
        Recycle(CreateCell());
    }
    const float length = static_cast<float>(count) * GetStride() - _spacing + 2 * _padding;
    FitNode(GetContent(), {_axis == 0, _axis == 1}, Vec2(length));

    const float start = GetOffset()[_axis] - _padding;
    const float stop = start + GetNode().GetSize()[_axis];
    // The spacing is added because a cell has left once its own end has passed, without the gap
    // after it. With cells of 100, gaps of 10, no padding and a view of 250 at offset 105, `first`
    // is floor(115 / 110) = 1 and `end` is ceil(355 / 110) = 4.
    const int first = std::clamp(static_cast<int>(std::floor((start + _spacing) / GetStride())), 0, count);
    const int end = std::clamp(static_cast<int>(std::ceil(stop / GetStride())), first, count);
    const auto shownEnd = [this] { return _firstShown + static_cast<int>(_shown.size()); };
    // Recycling comes before taking, so that the cells that left can serve the items that enter.
    for (; !_shown.empty() && _firstShown < first; _shown.pop_front(), ++_firstShown) Recycle(_shown.front());
    for (; !_shown.empty() && shownEnd() > end; _shown.pop_back()) Recycle(_shown.back());
    // After a jump past everything shown, filling starts afresh from here.
    if (_shown.empty()) _firstShown = first;

    while (_firstShown > first) {
        _shown.push_front(TakeCell(--_firstShown));
        _shown.front()->SetSiblingIndex(0);
        dataSource->ProvideData(*_shown.front(), _firstShown);
    }
    while (shownEnd() < end) {
        _shown.push_back(TakeCell(shownEnd()));
        _shown.back()->SetAsLastSibling();
        dataSource->ProvideData(*_shown.back(), shownEnd() - 1);
    }
}

Ref<Node> RecyclingList::TakeCell(int index) {
    if (_spare.empty()) _spare.push_back(CreateCell());
    Ref<Node> cell = std::move(_spare.back());
    _spare.pop_back();
    const float middle = _padding + static_cast<float>(index) * GetStride() + _cellLength / 2;
    cell->SetAnchoredPosition(_axis == 0 ? Vec2(middle, 0) : Vec2(0, -middle));
    cell->SetActive(true);
    return cell;
}

Ref<Node> RecyclingList::CreateCell() {
    Ref<Node> cell = _cell->Instantiate(&GetContent());
    // At least 1, since 0 stands for not measured yet.
    _cellLength = std::max(cell->GetSize()[_axis], 1.0f);
    Layout layout = cell->GetLayout();
    layout.anchorMin[_axis] = layout.anchorMax[_axis] = _axis == 0 ? 0 : 1;
    layout.pivot[_axis] = 0.5f;
    layout.sizeDelta[_axis] = _cellLength;
    cell->SetLayout(layout);
    return cell;
}

void RecyclingList::Recycle(const Ref<Node>& cell) {
    cell->SetActive(false);
    _spare.push_back(cell);
}
