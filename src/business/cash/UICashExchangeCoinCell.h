#pragma once

#include "engine/scene/Component.h"

class Button;
class Graphic;
class Text;
struct CashExchangeConfigData;

/// One offer of cash for park money. It can be taken once.
class UICashExchangeCoinCell : public Component {
public:
    static constexpr const char* LOAD_PATH = "UI/cash/CashExchangeCell";

    void SetData(const CashExchangeConfigData& cfg);
    void RefreshUI();

    Ref<Text> textBuyCount;
    Ref<Text> textCost;
    Ref<Button> btnExchange;
    Ref<Graphic> imageIcon;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnClickExchangeCell();

    const CashExchangeConfigData* _data = nullptr;
};
