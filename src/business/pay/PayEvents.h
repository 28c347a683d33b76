#pragma once

#include "framework/module/ModuleEvent.h"

struct PayConfigData;
struct PayExchangeConfigData;

/// Asks to open the shop window.
struct MEvent_PayUIOpen : ModuleEvent {
    /// Opens at the diamonds rather than at the coin exchange.
    bool buyDiamond = false;
};

/// Asks to exchange diamonds for park money by one exchange row.
struct MEvent_PaySendExchange : ModuleEvent {
    const PayExchangeConfigData* cfg = nullptr;
};

/// Asks to claim free diamonds by watching an advertisement.
struct MEvent_PaySendFreeExchange : ModuleEvent {};

/// Asks to close the shop window.
struct MEvent_PayUIClose : ModuleEvent {};

/// A diamond pack has been bought.
struct MEvent_PayBuyGold : ModuleEvent {
    const PayConfigData* cfg = nullptr;
};

/// Asks to buy a diamond pack.
struct MEvent_PaySendBuyGold : ModuleEvent {
    const PayConfigData* cfg = nullptr;
};
