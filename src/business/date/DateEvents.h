#pragma once

#include "framework/module/ModuleEvent.h"

struct MatchConfigData;

/// Tells the calendar that the player has entered the park.
struct MEvent_DateEnterScene : ModuleEvent {};

/// Asks to open the pay-day window.
struct MEvent_DateUIPayDayOpen : ModuleEvent {};

/// Asks to pay the entry fee of the next match.
struct MEvent_DateSpendMoney : ModuleEvent {};

/// Asks to postpone the unpaid match due date after an advertisement.
struct MEvent_DateADDelayPayDay : ModuleEvent {};

/// Asks to close the pay-day window.
struct MEvent_DateUIPayDayClose : ModuleEvent {};

/// Asks to open the match reward window.
struct MEvent_DateUIMatchRewardOpen : ModuleEvent {
    const MatchConfigData* cfg = nullptr;
};

/// Asks to close the match reward window.
struct MEvent_DateUIMatchRewardClose : ModuleEvent {};

/// The calendar's status changed. Nothing sends or handles it.
struct MEvent_DateStatusChanged : ModuleEvent {};
