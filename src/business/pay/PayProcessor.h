#pragma once

#include "business/pay/PayEvents.h"
#include "business/pay/UIPay.h"
#include "framework/module/Processor.h"
#include "shell/ui/PopUpWindow.h"

/// Runs the shop window and carries out its offers: free diamonds, diamonds for money, and bought packs.
class PayProcessor : public Processor {
public:
    static constexpr const char* UI_PAY_PATH = "UI/pay/UIPay";

protected:
    EventRoutes listenModuleEvents() override;

private:
    void OpenWindow(const MEvent_PayUIOpen& event);
    void RefreshWindow();
    void OfferFreeGold();
    void GrantFreeGold();
    void ResetFreeGold();
    void OfferExchange(const MEvent_PaySendExchange& event);
    void Exchange(const PayExchangeConfigData& cfg);
    void GrantPack(const MEvent_PayBuyGold& event);

    PopUpWindow<UIPay> _ui{UI_PAY_PATH};
};
