#pragma once

#include "progression/guide/steps/BaseGuideStep.h"
#include "progression/guide/steps/GuideUtils.h"

class UIBuildingBookCell;
class UIBuildingSelectCell;
class UIGuideMask;

/// Base of the steps that point at a control without a word.
class GuideClickUIStep : public BaseGuideStep {
public:
    void StartStep() override;
    void EndStep() override;

protected:
    /// `_ui` is set by now.
    virtual void OnMaskUIOpen() {}
    /// With a hole that fits the cell exactly.
    void PointAtCell(Node& cell, float arrowOffsetY);

    Ref<UIGuideMask> _ui;

private:
    void TakeMask(ASEvent& event);
};

/// "Select_First_Building": the first attraction's cell in the selection window, until it is placed.
class GuideClickPlaceBuildingStep : public GuideClickUIStep {
public:
    void DoTrigger(const AnyEvent& event) override;
    bool IsAbout(const Node& window) const override;

private:
    bool IsPointless() const override;
    void OnMaskUIOpen() override;
    static Ref<UIBuildingSelectCell> FindCell();
};

/// "Click_Book_Entry": the HUD's catalogue button, unless the attraction in the argument is bought.
class GuideClickUIBookStep : public GuideClickUIStep {
public:
    void StartStep() override;
    void DoTrigger(const AnyEvent& event) override;

private:
    bool IsPointless() const override;
    void OnMaskUIOpen() override;

    int UNLOCK_BUILDING_INDEX = GuideUtils::kFirstBuilding;
};

/// "Unlock_Building": the catalogue's cell of the attraction in the argument, until it is bought and presented.
class GuideClickUnlockBuildingStep : public GuideClickUIStep {
public:
    void StartStep() override;
    void DoTrigger(const AnyEvent& event) override;
    bool IsAbout(const Node& window) const override;

private:
    bool IsPointless() const override;
    void OnMaskUIOpen() override;
    Ref<UIBuildingBookCell> FindCell() const;

    int UNLOCK_BUILDING_INDEX = GuideUtils::kFirstBuilding;
};
