/*
 * Shows a line of talk and goes on when the view reports the closing tap. GuideCheckBuildingCost
 * holds the same dialog back until its attraction is affordable.
 */
#include "progression/guide/steps/GuideDialogSteps.h"

#include "business/date/UIPayDay.h"
#include "framework/module/ModuleEventManager.h"
#include "progression/guide/GuideEvents.h"
#include "progression/guide/UIGuideTalk.h"
#include "shell/config/GuideConfig.h"

namespace {

constexpr int kMoneyPollMilliseconds = 2000;

}  // namespace

void GuideDialogStep::StartStep() {
    // No argument, or 0, leaves the view's own backdrop untouched.
    if (const int alpha = GetArgument(); alpha != 0) _alpha = alpha;
    OpenDialog();
}

bool GuideDialogStep::IsAbout(const Node& window) const {
    return window.FindComponent<UIPayDay>() != nullptr;
}

bool GuideDialogStep::CheckNextIsDialog() const {
    const GuideConfigData* next = GuideConfig::Instance().GetNext(*cfg);
    return next && next->behaviour == "Open_Dialog";
}

void GuideDialogStep::OpenDialog() {
    // Both listeners are added first, because the talk is opened and announced in answer to the
    // dispatch.
    Listen(GuideEvent::On_Dialog_Closed, {this, &GuideDialogStep::OnDialogClosed});
    Listen(GuideEvent::On_Dialog_Opened, {this, &GuideDialogStep::OnDialogOpened});
    Dispatch(MEvent_GuideUITalkOpen{});
}

void GuideDialogStep::OnDialogOpened(ASEvent& event) {
    if (_alpha != kKeepBackdrop) event.data.As<UIGuideTalk>()->SetBackdrop(_alpha);
}

void GuideDialogStep::OnDialogClosed(ASEvent& /*event*/) {
    // Closed first, or the next step's talk would reuse this view without an On_Dialog_Opened.
    Dispatch(MEvent_GuideUITalkClose{});
    EndStep();
}

void GuideCheckBuildingCost::StartStep() {
    // The argument names an attraction here, not an alpha, so _alpha keeps kKeepBackdrop.
    UNLOCK_BUILDING_INDEX = GetArgument(UNLOCK_BUILDING_INDEX);
    if (SkipIfPointless()) return;
    const auto isReady = [this] { return GuideUtils::CanAfford(UNLOCK_BUILDING_INDEX) && !GuideUtils::IsWindowBusy(); };
    When(kMoneyPollMilliseconds, isReady, [this] { OpenDialog(); });
}

bool GuideCheckBuildingCost::IsPointless() const {
    return GuideUtils::IsUnlocked(UNLOCK_BUILDING_INDEX);
}

void GuideCheckBuildingCost::Skip() {
    // Has no effect when the line has not been shown yet.
    Dispatch(MEvent_GuideUITalkClose{});
    GoNextGroup();
}
