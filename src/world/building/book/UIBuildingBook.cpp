/*
 * Fills a recycling list with the current scene's attraction types and, after a short delay,
 * scrolls to the last one bought. The cells are reused while scrolling, so the data source writes
 * a row into a cell whenever the list asks for it. Closing is reported by an event, which lets the
 * window's owner clear its own hold on it.
 */
#include "world/building/book/UIBuildingBook.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/ads/ADManager.h"
#include "shell/config/BuildingConfig.h"
#include "shell/ui/widgets/LoopScroll.h"
#include "world/building/BuildingEvents.h"
#include "world/building/book/UIBuildingBookCell.h"
#include "world/scene/SceneData.h"

template class ComponentType<UIBuildingBook>;

namespace {

constexpr float kScrollSpeed = 3000;

/// Also tells a catalogue cell its position.
class LoopBuildingCfgDataSource : public LoopScrollNoNegaDataSource<const BuildingConfigData*> {
public:
    using LoopScrollNoNegaDataSource::LoopScrollNoNegaDataSource;

    void ProvideData(Node& cell, int position) override {
        auto* view = cell.FindComponent<UIBuildingBookCell>();
        // Cells without the catalogue's component are filled in the base class's way.
        if (!view) return LoopScrollNoNegaDataSource::ProvideData(cell, position);
        // A position without a row leaves the cell as it is.
        if (const auto* row = ElementAt(objectsToFill, position)) view->SetBuildingCfg(**row, position);
    }
};

}  // namespace

void UIBuildingBook::InitData() {
    // The data source doubles as the mark that the list is built, so a repeated call neither
    // refills it nor restarts the timer.
    if (scrollRect->dataSource) return;
    // The cells keep pointers to the table's own rows, which outlive the window.
    std::vector<const BuildingConfigData*> rows;
    for (const auto& row : BuildingConfig::Instance().GetBuildingCfgs(SceneData::Current().sceneName))
        rows.push_back(&row);
    scrollRect->dataSource = std::make_shared<LoopBuildingCfgDataSource>(rows);
    scrollRect->totalCount = static_cast<int>(rows.size());
    // Needs the source and the count set above, since it fills the cells from them.
    scrollRect->RefillCells();
    _timeCounter.Start();
}

void UIBuildingBook::RefreshUI() {
    scrollRect->RefreshCells();
}

void UIBuildingBook::Bind(Fields& fields) {
    UIWindow::Bind(fields);
    BIND_FIELDS(fields, imageCloseMask, scrollRect);
    imageCloseMask->onClick.Add(this, &UIBuildingBook::Close);
}

void UIBuildingBook::Start() {
    ADManager::Instance().ShowBanner("Book", 1);
}

void UIBuildingBook::OnClosed() {
    Dispatch(MEvent_BuildingUIBookClose{});
}

void UIBuildingBook::ScrollToLastBought() {
    const auto& buildings = SceneData::Current().buildingDatas;
    // The first locked type's position equals the number bought, provided that types are unlocked
    // in list order. If none is locked, the search ends at the list's size.
    const auto bought = std::ranges::find(buildings, false, &BuildingAbstractData::isUnlock) - buildings.begin();
    // Two bought gives cell 1, the second one. With none bought, -1 is raised to 0, the top of the
    // list.
    scrollRect->ScrollToCell(std::max(static_cast<int>(bought) - 1, 0), kScrollSpeed);
}
