#pragma once

#include "framework/timer/TimeCounter.h"
#include "shell/ui/UIWindow.h"

class RecyclingList;

/// The catalogue: every attraction type of the park, in the order in which they are sold.
class UIBuildingBook : public UIWindow {
public:
    /// Builds the list, once.
    void InitData();
    void RefreshUI();

    /// The backdrop, which closes the window too.
    Ref<Button> imageCloseMask;
    Ref<RecyclingList> scrollRect;

protected:
    void Bind(Fields& fields) override;
    void Start() override;
    void OnClosed() override;

private:
    static constexpr float kScrollDelayMilliseconds = 100;

    void ScrollToLastBought();

    TimeCounter _timeCounter{kScrollDelayMilliseconds, {this, &UIBuildingBook::ScrollToLastBought}};
};
