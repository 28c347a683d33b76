/*
 * Opens the mask and the talk by event, takes each view when its opened event arrives, and closes
 * both when the step ends. The mask is aimed as soon as it is there, whether or not the talk is.
 */
#include "progression/guide/steps/GuideMaskTalkStep.h"

#include "framework/module/ModuleEventManager.h"
#include "progression/guide/GuideEvents.h"
#include "progression/guide/UIGuideMask.h"
#include "progression/guide/UIGuideTalk.h"
#include "shell/input/DragScreenInput.h"

void GuideMaskTalkStep::EndStep() {
    HideViews();
    GoNext();
}

void GuideMaskTalkStep::SetInFront(bool isInFront) {
    // The views arrive separately, so either may still be absent here.
    if (!isInFront || !_uiMask || !_uiTalk) return;
    if (const Ref<Node> target = _uiMask->GetTarget()) _uiTalk->KeepClearOf(*target);
}

void GuideMaskTalkStep::ShowViews() {
    _isGuideRunning = true;
    _hasEnded = false;
    if (HoldsCamera()) DragScreenInput::Instance().dragEnable = false;
    // Listening starts before the requests go out, so an answer that comes at once is not missed.
    Listen(GuideEvent::On_Dialog_Opened, {this, &GuideMaskTalkStep::TakeTalk});
    Listen(GuideEvent::On_Mask_Opened, {this, &GuideMaskTalkStep::TakeMask});
    if (EndsWithTalk()) Listen(GuideEvent::On_Dialog_Closed, {this, &GuideMaskTalkStep::OnDialogClosed});
    Dispatch(MEvent_GuideUIMaskOpen{});
    Dispatch(MEvent_GuideUITalkOpen{});
}

void GuideMaskTalkStep::HideViews() {
    // A second call does nothing, so `EndStep` may follow an earlier `HideViews`.
    if (!std::exchange(_isGuideRunning, false)) return;
    if (HoldsCamera()) DragScreenInput::Instance().dragEnable = true;
    // Must precede the closing of the talk, which could otherwise reach `OnDialogClosed` and end
    // the step again.
    StopListening();
    Dispatch(MEvent_GuideUITalkClose{});
    Dispatch(MEvent_GuideUIMaskClose{});
}

void GuideMaskTalkStep::TakeMask(ASEvent& event) {
    _uiMask = event.data.As<UIGuideMask>();
    Aim(*_uiMask);
}

void GuideMaskTalkStep::TakeTalk(ASEvent& event) {
    _uiTalk = event.data.As<UIGuideTalk>();
    _uiTalk->PassTapsThrough();
}
