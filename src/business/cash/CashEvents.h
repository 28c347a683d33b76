#pragma once

#include <string>

#include "framework/module/ModuleEvent.h"

struct CashExchangeConfigData;

/// Asks to open the cash window.
struct MEvent_CashUIOpen : ModuleEvent {};

/// Asks to close the cash window.
struct MEvent_CashUIClose : ModuleEvent {};

/// Asks to open the cash exchange window.
struct MEvent_CashUIExchangeOpen : ModuleEvent {};

/// Asks to exchange park money for cash by one exchange row.
struct MEvent_CashSendExchange : ModuleEvent {
    const CashExchangeConfigData* cfg = nullptr;
};

/// Asks to close the cash exchange window.
struct MEvent_CashUIExchangeClose : ModuleEvent {};

/// Asks to open the withdrawal request window.
struct MEvent_CashUIGainOpen : ModuleEvent {};

/// Asks to submit a withdrawal request.
struct MEvent_CashSendGain : ModuleEvent {
    /// The device identifier.
    std::string uid;
    /// The account, as the player typed it.
    std::string number;
};

/// Asks to close the withdrawal request window.
struct MEvent_CashUIGainClose : ModuleEvent {};

/// Asks to show the cash reward pop-up.
struct MEvent_CashUIRewardOpen : ModuleEvent {
    /// In hundredths.
    int cash = 0;
};

/// The player collects a cash reward.
struct MEvent_CashUIRewardClose : ModuleEvent {
    /// In hundredths.
    int cash = 0;
};
