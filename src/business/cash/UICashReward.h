#pragma once

#include "shell/ui/UIWindow.h"

class Text;

/// A gift of cash, which is credited when the pop-up closes.
class UICashReward : public UIWindow {
public:
    /// In hundredths.
    void SetReward(int reward);

    Ref<Button> btnGet;
    Ref<Text> textReward;

protected:
    void Bind(Fields& fields) override;
    void Start() override;
    void OnClosed() override;

private:
    int _reward = 0;
};
