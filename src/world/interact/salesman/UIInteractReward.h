#pragma once

#include "engine/core/Callback.h"
#include "shell/ui/UIWindow.h"

class Text;

/// The offer of money for watching a video. Whoever opens it also closes it.
class UIInteractReward : public UIWindow {
public:
    void SetReward(double reward);

    Ref<Text> textTitle;
    Ref<Text> textContent;
    Ref<Text> textReward;
    Ref<Button> btnCancel;
    Ref<Button> btnAD;
    Callback<> clickCallback;
    Callback<> cancelCallback;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
};
