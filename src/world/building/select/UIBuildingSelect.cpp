/*
 * Fills a window for one slot: a summary of the placed attraction, and a scrolling list of the
 * bought types that fit. InitData rebuilds both parts, and the data source hands each cell its
 * type together with the slot. The two buttons announce the closing of this window before they ask
 * for the next one, while a choice in the list is sent by the cell itself.
 */
#include "world/building/select/UIBuildingSelect.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "framework/collections/Lookup.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/ads/ADManager.h"
#include "shell/ui/widgets/LoopScroll.h"
#include "world/building/BuildingEvents.h"
#include "world/building/BuildingLookup.h"
#include "world/building/select/UIBuildingSelectCell.h"
#include "world/building/upgrade/BuildingSummary.h"
#include "world/building/upgrade/StarResearch.h"
#include "world/scene/SceneData.h"

template class ComponentType<UIBuildingSelect>;

namespace {

/// Also tells a selection cell the slot. A null entry is the link to the catalogue.
class LoopBuildingSelectDataSource : public LoopScrollNoNegaDataSource<const BuildingAbstractData*> {
public:
    LoopBuildingSelectDataSource(std::vector<const BuildingAbstractData*> entries, const SlotAbstractData* slot)
        : LoopScrollNoNegaDataSource(std::move(entries)), _slot(slot) {}

    void ProvideData(Node& cell, int position) override {
        auto* view = cell.FindComponent<UIBuildingSelectCell>();
        // Cells without this component get the base class's handling.
        if (!view) return LoopScrollNoNegaDataSource::ProvideData(cell, position);
        // ElementAt yields a pointer to the list element, which is itself a pointer. A null
        // element therefore still reaches the cell as the link, while a position with no element
        // leaves the cell alone.
        if (const auto* entry = ElementAt(objectsToFill, position)) view->ScrollCellContent(*entry, _slot);
    }

private:
    const SlotAbstractData* _slot;
};

}  // namespace

void UIBuildingSelect::InitData(const SlotAbstractData* slot) {
    // A null slot keeps the earlier one, which makes this usable as a plain refresh. Before the
    // first slot is given, it does nothing.
    if (slot) _slot = slot;
    if (!_slot) return;
    RefreshList();
    RefreshSelectBuilding();
}

void UIBuildingSelect::Bind(Fields& fields) {
    UIWindow::Bind(fields);
    BIND_FIELDS(fields, summary, imageBuildingStage, objEmpty, scrollRect, btnLevelUp, btnStarUp);
    btnLevelUp->onClick.Add(this, &UIBuildingSelect::OnClickLevelUp);
    btnStarUp->onClick.Add(this, &UIBuildingSelect::OnClickStarUp);
}

void UIBuildingSelect::Start() {
    ADManager::Instance().ShowBanner("BuildingSelect", 0);
}

void UIBuildingSelect::OnClosed() {
    Dispatch(MEvent_BuildingUISelectClose{});
}

void UIBuildingSelect::RefreshList() {
    std::vector<const BuildingAbstractData*> entries;
    bool isAnyForSale = false;
    for (const BuildingAbstractData& type : SceneData::Current().buildingDatas) {
        // Types that do not fit are skipped before the sale check, so they never bring up the
        // catalogue link.
        if (!FitsSlot(type, *_slot)) continue;
        if (type.isUnlock) entries.push_back(&type);
        isAnyForSale |= !type.isUnlock;
    }
    // With three fitting types of which two are bought, the list holds two types and the link,
    // three cells in all. Once all three are bought, the link is gone.
    if (isAnyForSale) entries.push_back(nullptr);

    // The size has to be read before the next line moves the vector away.
    scrollRect->totalCount = static_cast<int>(entries.size());
    scrollRect->dataSource = std::make_shared<LoopBuildingSelectDataSource>(std::move(entries), _slot);
    // The cells are refilled only after the count and the source both describe the new list.
    scrollRect->RefillCells();
}

void UIBuildingSelect::RefreshSelectBuilding() {
    const BuildingAbstractData* placed = _slot->GetBuildingData();
    imageBuildingStage->SetActive(placed);
    objEmpty->SetActive(!placed);
    // The summary takes a reference, so it is left untouched when the slot is empty.
    if (placed) summary->Show(*placed);
}

void UIBuildingSelect::OnClickLevelUp() {
    OnClosed();
    if (_slot) Dispatch(MEvent_BuildingUILevelUpOpen{.slotIndex = _slot->index});
}

void UIBuildingSelect::OnClickStarUp() {
    // Checked before anything is sent, so a refusal leaves this window open.
    if (!StarResearch::RequireUnlocked()) return;
    OnClosed();
    if (_slot) Dispatch(MEvent_BuildingUIStarUpOpen{.slotIndex = _slot->index});
}
