/*
 * Moves the camera to a place of the park, cuts a hole in the mask there and waits for the
 * matching event. Each step describes its place by a `Shot`, which `Show` applies from `Aim` once
 * the mask has opened. Steps that have to wait show their views only after an event or a poll, and
 * their triggers check what has been shown or ended so far.
 */
#include "progression/guide/steps/GuideParkSteps.h"

#include "framework/module/ModuleEventManager.h"
#include "progression/guide/UIGuideMask.h"
#include "progression/guide/steps/GuideUtils.h"
#include "shell/config/SlotConfig.h"
#include "shell/input/DragScreenInput.h"
#include "world/building/BuildingCenter.h"
#include "world/building/BuildingEvents.h"
#include "world/citizen/CitizenEvents.h"
#include "world/scene/SceneCenterProcessor.h"
#include "world/scene/SceneData.h"

using namespace GuideUtils;

namespace {

/// How a place of the park is shown.
struct Shot {
    /// Where the camera goes, and in how many seconds.
    Vec2 view;
    float seconds;
    /// The hole's size, and its height above the place.
    Vec2 size;
    float offsetY;
    /// Of the pointer, above the middle of the hole.
    float arrowOffsetY = 0;
};

constexpr Shot kBuildingShot{
    .view = kFirstSlotView, .seconds = 1.5f, .size{400, 370}, .offsetY = 70, .arrowOffsetY = 136};
// This shot and `kShowShot` leave the arrow's offset at 0; the steps that use them call
// `ShowFinger` after `Show`.
constexpr Shot kHallShot{.view{0, -74}, .seconds = 1.5f, .size{400, 370}, .offsetY = 70};
constexpr Shot kShowShot{.view = kFirstSlotView, .seconds = 1, .size{200, 230}, .offsetY = 70};
constexpr Shot kSecondSlotShot{.view{8.6f, -100}, .seconds = 1, .size{280, 230}, .offsetY = 0, .arrowOffsetY = 150};

constexpr int kSecondSlot = 1;
constexpr int kPricePollMilliseconds = 2000;

// Called from `Aim`, by which time `ShowViews` has switched dragging off, so the player cannot
// pull the camera away from the place.
void Show(UIGuideMask& mask, Ref<Node> place, const Shot& shot) {
    mask.SetSceneTarget(std::move(place), shot.size, shot.offsetY);
    mask.arrowOffsetY = shot.arrowOffsetY;
    DragScreenInput::Instance().MoveTo(shot.view.x, shot.view.y, shot.seconds);
}

Ref<Node> GetSlotPlace(int slotIndex) {
    return SceneCenterProcessor::buildingCenter()->GetAnchor(slotIndex);
}

template <typename ShowEvent>
bool IsOfFirstBuilding(const AnyEvent& event) {
    const auto* show = event.As<ShowEvent>();
    // Both must match: another building on the first slot, or the first building on another slot,
    // does not count.
    return show && show->slotData->index == kFirstSlot && show->slotData->buildingId == kFirstBuilding;
}

// The offer stands only while the player is in the tutorial's park with no window open or loading.
// Cash equal to the price is enough: 500 buys a slot that costs 500.
bool IsSecondSlotOnOffer() {
    const SceneAbstractData& park = GetPark();
    // Compares addresses, since the anchor and the camera belong to the park on the screen. When
    // `GetPark` has fallen back to the current park, this holds by itself.
    return &park == &SceneData::Current() && !IsWindowBusy() &&
           SlotConfig::Instance().GetSlotPrice(park.sceneName, SlotConfig::SIZE_SMALL, 2) <= park.cash();
}

}  // namespace

void GuideClickBuildingStep::StartStep() {
    if (SkipIfPointless()) return;
    // Options that are open already would not open again.
    Dispatch(MEvent_BuildingClickUIClose{});
    ShowViews();
}

void GuideClickBuildingStep::DoTrigger(const AnyEvent& event) {
    // The check for shown views keeps options that open before the step has begun from ending it.
    if (IsShowing() && event.Is<MEvent_BuildingClickUIOpen>()) EndStep();
}

bool GuideClickBuildingStep::IsPointless() const {
    return GetFirstSlotBuilding() == SlotSaveData::kNoBuilding;
}

void GuideClickBuildingStep::Aim(UIGuideMask& mask) {
    Show(mask, GetSlotPlace(kFirstSlot), kBuildingShot);
}

void GuideClickHall::DoTrigger(const AnyEvent& event) {
    // The counter moves only while the views are shown. With an argument of 3, two events leave it
    // at 2 and the third ends the step.
    if (IsShowing() && event.Is<MEvent_CitizenBuildingGen>() && ++_counter >= GetArgument()) EndStep();
}

void GuideClickHall::Aim(UIGuideMask& mask) {
    Show(mask, &SceneCenterProcessor::buildingCenter()->mainBuilding->GetNode(), kHallShot);
    mask.ShowFinger();
}

// Works in two phases: until a show starts, the step only listens; after that it counts tips. The
// event that opens the views returns early and is never counted.
void GuideWaitingCircusPlay::DoTrigger(const AnyEvent& event) {
    if (!IsShowing()) {
        // The show's own progress bar is on its way by now.
        if (IsOfFirstBuilding<MEvent_CircusStart>(event) && !IsWindowBusy("BuildingPlayProgress")) ShowViews();
        return;
    }
    const auto* tip = event.As<MEvent_SlotEarnTip>();
    // Tips that were not clicked leave the counter as it is.
    const bool hasEnoughTips = tip && tip->isClick && ++_counter >= GetArgument();
    // The end of the show finishes the step however few tips were tapped.
    if (hasEnoughTips || IsOfFirstBuilding<MEvent_CircusEnd>(event)) EndStep();
}

bool GuideWaitingCircusPlay::IsPointless() const {
    return GetFirstSlotBuilding() != kFirstBuilding;
}

void GuideWaitingCircusPlay::Aim(UIGuideMask& mask) {
    Show(mask, GetSlotPlace(kFirstSlot), kShowShot);
    mask.ShowFinger();
}

void GuideUnlockSecondSlotStep::StartStep() {
    if (!SkipIfPointless()) Poll(kPricePollMilliseconds, IsSecondSlotOnOffer, [this] { ShowViews(); });
}

void GuideUnlockSecondSlotStep::DoTrigger(const AnyEvent& event) {
    // Tapping the locked slot clears the view for the confirmation, but the step goes on. The
    // unlock event then ends it, and `HideViews` finds nothing left to hide.
    if (event.Is<MEvent_BuildingClickLockSlot>()) HideViews();
    if (event.Is<MEvent_BuildingSlotUnlocked>() && !_hasEnded) EndStep();
}

bool GuideUnlockSecondSlotStep::IsPointless() const {
    // The first slot counts as well, so 1 means that the second is still locked.
    return GetPark().GetSlotUnlockCount() > 1;
}

void GuideUnlockSecondSlotStep::Aim(UIGuideMask& mask) {
    Show(mask, GetSlotPlace(kSecondSlot), kSecondSlotShot);
}
