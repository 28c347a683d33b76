#pragma once

#include "shell/ui/UIWindow.h"

class Slider;
class Text;

/// The cash balance, and how far it is from a withdrawal.
class UICashMain : public UIWindow {
public:
    void RefreshUI();

    Ref<Button> btnGet;
    /// Takes the place of `btnGet` once the balance can be withdrawn.
    Ref<Button> btnGetHasReward;
    Ref<Button> btnExchange;
    Ref<Text> textCash;
    Ref<Text> textDesc;
    Ref<Slider> sliderLimit;

protected:
    void Bind(Fields& fields) override;
    void Start() override;
    void OnClosed() override { OnClickClose(); }

private:
    void OnClickClose();
    void OnClickGet();
    void OnClickExchange();

    int _limit = 0;
};
