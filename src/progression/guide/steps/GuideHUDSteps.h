#pragma once

#include "progression/guide/steps/GuideMaskTalkStep.h"

// The steps that explain a widget of the HUD.

/// "Click_Fever": waits until a fever can start, and points at the gauge. Any fever that the player starts ends it.
class GuideWaitingCircusFever : public GuideMaskTalkStep {
public:
    void StartStep() override;
    void DoTrigger(const AnyEvent& event) override;

private:
    bool IsPointless() const override;
    void Aim(UIGuideMask& mask) override;
};

/// "Click_Achievement": the achievement strip, until a reward is claimed.
class GuideClickUIAchievementStep : public GuideMaskTalkStep {
public:
    void StartStep() override;
    void DoTrigger(const AnyEvent& event) override;
    void EndStep() override;

private:
    bool IsPointless() const override;
    bool EndsWithTalk() const override { return true; }
    void Aim(UIGuideMask& mask) override;
};

/// "Waiting_For_Unlock_Match": waits until the park may enter matches, and points at the pay-day widget. When the
/// player has entered one already, the rest of the group is skipped.
class GuideWaitingUnlockMatch : public GuideMaskTalkStep {
public:
    void StartStep() override;
    void DoTrigger(const AnyEvent& event) override;

private:
    bool IsPointless() const override;
    void Skip() override;
    bool HoldsCamera() const override { return false; }
    void Aim(UIGuideMask& mask) override;
    void ShowWhenFree();

    bool _isWaitingLevelUp = false;
};
