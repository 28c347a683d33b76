#pragma once

#include "shell/ui/UIWindow.h"

/// The cheat panel, which the shipped settings window does not offer. Only its close button does anything.
class UICheat : public UIWindow {
public:
    static constexpr const char* UI_PATH = "UI/HUD/UICheat";

    Ref<Button> btnCheatRepute;
    Ref<Button> btnCheatReputeX100;
    Ref<Button> btnCheatReputeZero;
    Ref<Button> btnCheatMoney;
    Ref<Button> btnCheatMoneyX100;
    Ref<Button> btnCheatMoneyZero;
    Ref<Button> btnCheatGold;
    Ref<Button> btnCheatGoldX100;
    Ref<Button> btnCheatGoldZero;
    Ref<Button> btnCheatCash;
    Ref<Button> btnCheatCashZero;
    Ref<Button> btnLevelUp;
    Ref<Button> btnLevelDown;
    Ref<Button> btnTimeX1;
    Ref<Button> btnTimeX10;
    Ref<Button> btnTimeMinus;
    Ref<Button> btnHideUI;

protected:
    void Bind(Fields& fields) override;
};
