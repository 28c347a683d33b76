/*
 * Points the mask at a control and waits for the game event that proves it was used.
 * GuideClickUIStep asks for the mask and keeps it in _ui when it is announced; OnMaskUIOpen then
 * looks for the control, polling while it is missing, and aims. DoTrigger or a skip leads to
 * EndStep, which removes the mask. The derived steps decide in IsPointless when waiting makes no
 * sense, and that is tested again on each frame, not only at the start.
 */
#include "progression/guide/steps/GuideClickUISteps.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "framework/module/ModuleEventManager.h"
#include "progression/guide/GuideEvents.h"
#include "progression/guide/UIGuideMask.h"
#include "shell/config/BuildingConfig.h"
#include "shell/hud/UIHUD.h"
#include "world/building/BuildingEvents.h"
#include "world/building/book/UIBuildingBook.h"
#include "world/building/book/UIBuildingBookCell.h"
#include "world/building/select/UIBuildingSelect.h"
#include "world/building/select/UIBuildingSelectCell.h"
#include "world/scene/SceneAbstractData.h"

using namespace GuideUtils;

namespace {

constexpr int kCellPollMilliseconds = 300;
constexpr float kSelectArrowHeight = 114;
constexpr float kBookArrowHeight = 15.4f;
constexpr std::string_view kSelectFolder = "UI/building/BuildingSelect/";
constexpr std::string_view kBookFolder = "UI/building/BuildingBook/";

/// The first active cell of an open window that passes `matches`.
template <typename Window, typename Cell, typename Predicate>
Ref<Cell> FindCellOf(Predicate matches) {
    const Ref<Window> window = FindWindow<Window>();
    if (!window) return nullptr;
    for (const Ref<Cell>& cell : window->GetNode().template GetComponentsInChildren<Cell>()) {
        if (cell->GetNode().IsActive() && matches(*cell)) return cell;
    }
    return nullptr;
}

/// The catalogue sells its attractions in their order.
bool IsNextOnSale(int buildingId) {
    // The first row that is not unlocked is the one on sale: with 1 and 2 bought out of 1, 2, 3
    // and 4, only 3 passes. When everything is bought, nothing does.
    const auto& rows = BuildingConfig::Instance().GetBuildingCfgs(GetPark().sceneName);
    const auto next = std::ranges::find_if_not(rows, IsUnlocked, &BuildingConfigData::index);
    return next != rows.end() && next->index == buildingId;
}

}  // namespace

void GuideClickUIStep::StartStep() {
    if (SkipIfPointless()) return;
    // The processor announces the mask while it handles the request below, so the listener must be
    // there first.
    Listen(GuideEvent::On_Mask_Opened, {this, &GuideClickUIStep::TakeMask});
    Dispatch(MEvent_GuideUIMaskOpen{});
}

void GuideClickUIStep::EndStep() {
    // Closed before going on, since the next step may open a mask of its own at once, and a later
    // close would remove that one.
    Dispatch(MEvent_GuideUIMaskClose{});
    GoNext();
}

void GuideClickUIStep::PointAtCell(Node& cell, float arrowOffsetY) {
    _ui->SetTarget(&cell);
    GuideHighlightMask& hole = *_ui->mask;
    hole.offsetLeft = hole.offsetRight = hole.offsetUp = hole.offsetDown = 0;
    _ui->arrowOffsetY = arrowOffsetY;
}

void GuideClickUIStep::TakeMask(ASEvent& event) {
    _ui = event.data.As<UIGuideMask>();
    OnMaskUIOpen();
}

void GuideClickPlaceBuildingStep::DoTrigger(const AnyEvent& event) {
    const auto* placed = event.As<MEvent_SlotChangeBuilding>();
    if (placed && placed->buildingIndex == kFirstBuilding) EndStep();
}

// Lets the mask lie over the selection window, which could otherwise count as another window and
// hide it.
bool GuideClickPlaceBuildingStep::IsAbout(const Node& window) const {
    return window.FindComponent<UIBuildingSelect>() != nullptr;
}

bool GuideClickPlaceBuildingStep::IsPointless() const {
    const auto& slots = GetPark().slotDatas;
    const bool isPlaced = std::ranges::find(slots, kFirstBuilding, &SlotSaveData::buildingId) != slots.end();
    // A missing cell is no reason to skip while something from the window's folder is still
    // loading.
    return isPlaced || (!FindCell() && !IsLoading(kSelectFolder));
}

void GuideClickPlaceBuildingStep::OnMaskUIOpen() {
    // Runs right after hasCell has passed, so both the window and the cell exist here.
    const auto point = [this] {
        ScrollRect& list = *FindWindow<UIBuildingSelect>()->scrollRect;
        // The list is locked so that the player cannot drag the cell away.
        list.horizontal = list.vertical = false;
        PointAtCell(FindCell()->GetNode(), kSelectArrowHeight);
    };
    const auto hasCell = [] { return static_cast<bool>(FindCell()); };
    When(kCellPollMilliseconds, hasCell, point);
}

Ref<UIBuildingSelectCell> GuideClickPlaceBuildingStep::FindCell() {
    return FindCellOf<UIBuildingSelect, UIBuildingSelectCell>(
        [](const UIBuildingSelectCell& cell) { return cell.GetData() && cell.GetData()->index == kFirstBuilding; });
}

void GuideClickUIBookStep::StartStep() {
    // Read before the base class starts, because its SkipIfPointless already asks IsPointless
    // about this attraction.
    UNLOCK_BUILDING_INDEX = GetArgument(UNLOCK_BUILDING_INDEX);
    GuideClickUIStep::StartStep();
}

void GuideClickUIBookStep::DoTrigger(const AnyEvent& event) {
    if (event.Is<MEvent_BuildingUIBookOpened>()) EndStep();
}

bool GuideClickUIBookStep::IsPointless() const {
    return IsUnlocked(UNLOCK_BUILDING_INDEX);
}

void GuideClickUIBookStep::OnMaskUIOpen() {
    When(kViewPollMilliseconds, HasHUD, [this] { PointAtHUDButton(*_ui, UIHUD::Find()->btnBook->GetNode()); });
}

void GuideClickUnlockBuildingStep::StartStep() {
    UNLOCK_BUILDING_INDEX = GetArgument(UNLOCK_BUILDING_INDEX);
    // IsPointless is false for a bought attraction, so without this line the step would open the
    // mask and wait for the unlock pop-up to close. No mask has been requested yet, so GoNext is
    // enough.
    if (IsUnlocked(UNLOCK_BUILDING_INDEX)) return GoNext();
    GuideClickUIStep::StartStep();
}

void GuideClickUnlockBuildingStep::DoTrigger(const AnyEvent& event) {
    const auto* closed = event.As<MEvent_BuildingUnlockPopUpClose>();
    if (closed && closed->cfg && closed->cfg->index == UNLOCK_BUILDING_INDEX) EndStep();
}

bool GuideClickUnlockBuildingStep::IsAbout(const Node& window) const {
    return window.FindComponent<UIBuildingBook>() != nullptr;
}

bool GuideClickUnlockBuildingStep::IsPointless() const {
    // Once it is bought, the step waits for its presentation.
    if (IsUnlocked(UNLOCK_BUILDING_INDEX)) return false;
    const bool hasBook = FindWindow<UIBuildingBook>() || IsLoading(kBookFolder);
    // The step gives up when the catalogue is closed, the money is short or another attraction has
    // to be bought first.
    return !hasBook || !CanAfford(UNLOCK_BUILDING_INDEX) || !IsNextOnSale(UNLOCK_BUILDING_INDEX);
}

void GuideClickUnlockBuildingStep::OnMaskUIOpen() {
    const auto point = [this] {
        ScrollRect& list = *FindWindow<UIBuildingBook>()->scrollRect;
        const Ref<UIBuildingBookCell> cell = FindCell();
        list.vertical = false;
        // The cell may lie outside the visible part of the list, so it is brought into view before
        // the mask points at it.
        list.ScrollTo(cell->GetNode());
        // Its button may still show an earlier balance.
        cell->RefreshUI();
        PointAtCell(cell->GetNode(), kBookArrowHeight);
    };
    const auto hasCell = [this] { return static_cast<bool>(FindCell()); };
    When(kCellPollMilliseconds, hasCell, point);
}

Ref<UIBuildingBookCell> GuideClickUnlockBuildingStep::FindCell() const {
    return FindCellOf<UIBuildingBook, UIBuildingBookCell>([this](const UIBuildingBookCell& cell) {
        return cell.GetCfg() && cell.GetCfg()->index == UNLOCK_BUILDING_INDEX;
    });
}
