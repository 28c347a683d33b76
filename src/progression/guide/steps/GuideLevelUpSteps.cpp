/*
 * Guides the player from the level-up option of the first slot's building to the purchases in the
 * level-up window. The first step ends on the window's open event, and the second shows its views
 * once the window is there, counts purchases and closes it. Both find their buttons in the layers
 * when `Aim` runs.
 */
#include "progression/guide/steps/GuideLevelUpSteps.h"

#include "engine/ui/Button.h"
#include "framework/module/ModuleEventManager.h"
#include "progression/guide/UIGuideMask.h"
#include "progression/guide/steps/GuideUtils.h"
#include "world/building/BuildingEvents.h"
#include "world/building/overlay/UIBuildingClick.h"
#include "world/building/upgrade/UIBuildingLevelUp.h"

using namespace GuideUtils;

namespace {

constexpr float kOptionArrowHeight = 70;
constexpr std::string_view kOptionsPath = "UI/building/BuildingClickOption";

Ref<UIBuildingClick> FindOptions() {
    return LayerManager::uiContainer().GetWorldLayer().GetComponentInDirectChildren<UIBuildingClick>();
}

}  // namespace

void GuideClickUILevelUpButton::StartStep() {
    if (!SkipIfPointless()) ShowViews();
}

void GuideClickUILevelUpButton::DoTrigger(const AnyEvent& event) {
    if (event.Is<MEvent_BuildingUILevelUpOpen>()) EndStep();
}

bool GuideClickUILevelUpButton::IsPointless() const {
    // The options of another slot may be off the screen, where the camera cannot be dragged.
    const Ref<UIBuildingClick> options = FindOptions();
    // With no options on the screen, the step still has a point while their view is loading,
    // because `Aim` polls for it.
    return options ? options->GetSlotIndex() != kFirstSlot : !IsLoading(kOptionsPath);
}

void GuideClickUILevelUpButton::Aim(UIGuideMask& mask) {
    const auto point = [&mask] {
        mask.SetTarget(&FindOptions()->btnLevelUp->GetNode());
        mask.arrowOffsetY = kOptionArrowHeight;
    };
    // `point` dereferences the options unchecked, so it depends on this condition having held
    // first.
    const auto hasOptions = [] { return static_cast<bool>(FindOptions()); };
    When(kViewPollMilliseconds, hasOptions, point);
}

void GuideClickUILevelUpSend::StartStep() {
    _isWaitingUI = !FindWindow<UIBuildingLevelUp>();
    if (!_isWaitingUI) ShowViews();
}

void GuideClickUILevelUpSend::DoTrigger(const AnyEvent& event) {
    if (_isWaitingUI && event.Is<MEvent_BuildingUILevelUpOpened>()) ShowViews();
    // With an argument of 3, the third purchase ends the step. Other events stop at the `&&` and
    // leave the counter alone.
    if (event.Is<MEvent_BuildingSendLevelUp>() && ++_counter >= GetArgument()) EndStep();
}

// A closed talk lands here too, through `OnDialogClosed`, and so closes the window as well.
void GuideClickUILevelUpSend::EndStep() {
    Dispatch(MEvent_BuildingUILevelUpClose{});
    GuideMaskTalkStep::EndStep();
}

bool GuideClickUILevelUpSend::IsAbout(const Node& window) const {
    return window.FindComponent<UIBuildingLevelUp>() != nullptr;
}

bool GuideClickUILevelUpSend::IsPointless() const {
    // Until the views are shown there may be no window to judge, and waiting for it must not count
    // as pointless.
    if (!IsShowing()) return false;
    // The window covers its button while nothing can be bought, and hides it at the top level.
    const Ref<UIBuildingLevelUp> window = FindWindow<UIBuildingLevelUp>();
    return !window || window->imageMask->GetNode().IsActive() || !window->btnLevelUp->GetNode().IsActive();
}

void GuideClickUILevelUpSend::Aim(UIGuideMask& mask) {
    PointAtWideButton(mask, FindWindow<UIBuildingLevelUp>()->btnLevelUp->GetNode());
}
