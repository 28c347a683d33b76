#pragma once

#include "engine/scene/Node.h"
#include "shell/ui/UIWindow.h"

class Text;
class UIPayFreeExchangeCell;

/// The shop window: free diamonds, packs of diamonds, and money for diamonds.
class UIPay : public UIWindow {
public:
    void RefreshUI();
    void ScrollToCoin();

    Ref<Node> transDiamond;
    Ref<Node> transCoin;
    Ref<Node> transContent;
    Ref<Text> textMoney;
    Ref<Text> textGold;
    Ref<UIPayFreeExchangeCell> cellFreeExchange;

protected:
    void Bind(Fields& fields) override;
    void OnClosed() override;

private:
    void CreateCells();

    bool _hasCells = false;
};
