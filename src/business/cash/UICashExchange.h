#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "shell/ui/UIWindow.h"

class Text;
class UICashExchangeCoinCell;

/// The offers of cash for park money, under the two balances.
class UICashExchange : public UIWindow {
public:
    void RefreshUI();

    Ref<Node> transCoin;
    Ref<Text> textMoney;
    Ref<Text> textCash;

protected:
    void Bind(Fields& fields) override;
    void Update() override;
    void OnClosed() override;

private:
    void RefreshHeader();

    std::vector<Ref<UICashExchangeCoinCell>> _exchangeCellList;
    /// What the header shows.
    double _lastCash = -1;
    int _lastRealCash = -1;
};
