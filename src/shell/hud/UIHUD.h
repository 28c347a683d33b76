#pragma once

#include "engine/scene/Node.h"
#include "shell/hud/UISetting.h"
#include "shell/ui/PopUpWindow.h"

class Button;
class Text;
class UIHUDAchievement;
class UIHUDFever;
class UIHUDPayDay;

/// The permanent view over the park: the currencies, four widgets, and the buttons that open the windows. Effects and
/// the tutorial aim at its public parts.
class UIHUD : public Component {
public:
    /// The one on the menu layer. Empty until the park has loaded.
    static Ref<UIHUD> Find();
    /// Rings, and flies coins to the money from a point in screen pixels. Does nothing while there is no HUD.
    static void FlyMoneyIn(double amount, Vec3 from);

    void Refresh();
    void RefreshAchievement();

    Ref<Text> textMoney;
    Ref<Text> textRepute;
    Ref<Text> textGold;
    Ref<Text> textCash;
    Ref<Button> btnDev;
    Ref<Button> btnBook;
    Ref<Button> btnPublic;
    Ref<Button> btnAchievement;
    Ref<Button> btnSettings;
    Ref<Button> btnAddMoney;
    Ref<Button> btnAddDiamond;
    Ref<Button> btnCash;
    Ref<Button> btnExchange;
    Ref<UIHUDFever> uiFever;
    Ref<UIHUDPayDay> uiPayDay;
    Ref<Node> objAchievement;

protected:
    void Bind(Fields& fields) override;
    void Start() override;

private:
    using SettingsWindow = PopUpWindow<UISetting>;

    void WireButtons();
    void RefreshFunctions();
    void RefreshCurrencies();

    Ref<UIHUDAchievement> _achievement;
    /// Padlocks, on the buttons of functions that the park has yet to earn.
    Ref<Node> _devLock;
    Ref<Node> _publicLock;
    SettingsWindow _settings{UISetting::UI_PATH, SettingsWindow::Sound::Opening, SettingsWindow::Mask::None};
};
