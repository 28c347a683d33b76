/*
 * Declares the window as a thin frame that leaves the list's content to one bound component.
 */
#pragma once

#include "shell/ui/UIWindow.h"

class UITabCircusAchievement;

/// The achievement window.
class UIAchievement : public UIWindow {
public:
    void RefreshUI();

    Ref<UITabCircusAchievement> uiAchievement;

protected:
    void Bind(Fields& fields) override;
    void Start() override;
    void OnClosed() override;
};
