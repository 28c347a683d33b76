#pragma once

#include "progression/guide/steps/BaseGuideStep.h"

class UIGuideMask;
class UIGuideTalk;

/// Base of the steps that point at something and talk about it. Taps pass through the talk to the mask's hole.
class GuideMaskTalkStep : public BaseGuideStep {
public:
    void EndStep() override;
    void SetInFront(bool isInFront) override;

protected:
    /// Gives the mask its target, now or from a poll.
    virtual void Aim(UIGuideMask& mask) = 0;
    /// Whether the park cannot be dragged while the views are shown.
    virtual bool HoldsCamera() const { return true; }
    /// Whether closing the talk ends the step too. Only a talk that an earlier step left open can be closed by a tap.
    virtual bool EndsWithTalk() const { return false; }

    void ShowViews();
    void HideViews();
    bool IsShowing() const { return _isGuideRunning; }

private:
    void TakeMask(ASEvent& event);
    void TakeTalk(ASEvent& event);
    void OnDialogClosed(ASEvent& /*event*/) { EndStep(); }

    Ref<UIGuideMask> _uiMask;
    Ref<UIGuideTalk> _uiTalk;
    bool _isGuideRunning = false;
};
