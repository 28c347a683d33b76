#pragma once

#include "progression/guide/steps/BaseGuideStep.h"
#include "progression/guide/steps/GuideUtils.h"

/// "Open_Dialog": one line, which a tap closes. The argument is the backdrop's alpha, from 1 to 255.
class GuideDialogStep : public BaseGuideStep {
public:
    void StartStep() override;
    void EndStep() override { GoNext(); }
    /// The pay-day window, which the line after "Waiting_For_Unlock_Match" explains.
    bool IsAbout(const Node& window) const override;

    bool CheckNextIsDialog() const;

protected:
    void OpenDialog();

private:
    static constexpr int kKeepBackdrop = -1;

    void OnDialogOpened(ASEvent& event);
    void OnDialogClosed(ASEvent& event);

    int _alpha = kKeepBackdrop;
};

/// "Check_Building_Cost_Dialog": a line that waits until the attraction in its argument is affordable. When that is
/// bought already, the rest of the group is skipped.
class GuideCheckBuildingCost : public GuideDialogStep {
public:
    void StartStep() override;

private:
    bool IsPointless() const override;
    void Skip() override;

    int UNLOCK_BUILDING_INDEX = GuideUtils::kFirstBuilding;
};
