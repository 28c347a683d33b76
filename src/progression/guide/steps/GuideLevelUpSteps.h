#pragma once

#include "progression/guide/steps/GuideMaskTalkStep.h"

/// "Click_LevelUp_Option": the level-up button among the first attraction's options.
class GuideClickUILevelUpButton : public GuideMaskTalkStep {
public:
    void StartStep() override;
    void DoTrigger(const AnyEvent& event) override;

private:
    bool IsPointless() const override;
    bool EndsWithTalk() const override { return true; }
    void Aim(UIGuideMask& mask) override;
};

/// "Click_LevelUp": waits for the level-up window and points at its button, for as many purchases as the argument says
/// or the money allows. Then it closes the window.
class GuideClickUILevelUpSend : public GuideMaskTalkStep {
public:
    void StartStep() override;
    void DoTrigger(const AnyEvent& event) override;
    void EndStep() override;
    bool IsAbout(const Node& window) const override;

private:
    bool IsPointless() const override;
    /// Leaves the window open.
    void Skip() override { GuideMaskTalkStep::EndStep(); }
    bool EndsWithTalk() const override { return true; }
    void Aim(UIGuideMask& mask) override;

    bool _isWaitingUI = false;
    int _counter = 0;
};
