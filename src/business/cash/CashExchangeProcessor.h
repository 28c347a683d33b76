#pragma once

#include <string>

#include "business/cash/CashEvents.h"
#include "business/cash/UICashExchange.h"
#include "business/cash/UICashRequest.h"
#include "framework/module/Processor.h"
#include "shell/ui/PopUpWindow.h"

/// Exchanges park money for cash, and sends withdrawal requests.
class CashExchangeProcessor : public Processor {
public:
    static constexpr const char* UI_CASH_EXCHANGE_PATH = "UI/cash/CashExchange";
    static constexpr const char* UI_CASH_REQ_PATH = "UI/cash/CashRequest";

    /// Marks where a payout would be received. The server makes it outside the game.
    void OnReceiveGain() {}

protected:
    EventRoutes listenModuleEvents() override;

private:
    void Exchange(const MEvent_CashSendExchange& event);
    void SendGain(const MEvent_CashSendGain& event);
    void FinishGain(int maskId, bool isAccepted);

    PopUpWindow<UICashExchange> _uiCashExchange{UI_CASH_EXCHANGE_PATH};
    PopUpWindow<UICashRequest> _uiCashGain{UI_CASH_REQ_PATH};
};
