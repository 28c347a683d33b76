#pragma once

#include "progression/guide/steps/GuideMaskTalkStep.h"

// The steps that take the camera to a place of the park and have it tapped.

/// "Click_First_Building": the attraction on the first slot, until its options open.
class GuideClickBuildingStep : public GuideMaskTalkStep {
public:
    void StartStep() override;
    void DoTrigger(const AnyEvent& event) override;

private:
    bool IsPointless() const override;
    void Aim(UIGuideMask& mask) override;
};

/// "Click_Hall": the main hall, for as many taps as the argument says.
class GuideClickHall : public GuideMaskTalkStep {
public:
    void StartStep() override { ShowViews(); }
    void DoTrigger(const AnyEvent& event) override;

private:
    void Aim(UIGuideMask& mask) override;

    int _counter = 0;
};

/// "Waiting_For_Tip": waits for a show of the first attraction, and points at it until the show is over or the player
/// has tapped as many tips as the argument says.
class GuideWaitingCircusPlay : public GuideMaskTalkStep {
public:
    void DoTrigger(const AnyEvent& event) override;

private:
    bool IsPointless() const override;
    void Aim(UIGuideMask& mask) override;

    int _counter = 0;
};

/// "Click_Second_Slot": waits until a second slot is affordable and points at it. It leaves the confirmation to the
/// player, and ends when a slot is bought.
class GuideUnlockSecondSlotStep : public GuideMaskTalkStep {
public:
    void StartStep() override;
    void DoTrigger(const AnyEvent& event) override;

private:
    bool IsPointless() const override;
    void Aim(UIGuideMask& mask) override;
};
