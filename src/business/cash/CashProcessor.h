#pragma once

#include "business/cash/CashEvents.h"
#include "business/cash/UICashMain.h"
#include "business/cash/UICashReward.h"
#include "framework/module/Processor.h"
#include "shell/ui/PopUpWindow.h"

/// Runs the window of the cash balance and the pop-up of a cash reward.
class CashProcessor : public Processor {
public:
    static constexpr const char* UI_CASH_REWARD_PATH = "UI/cash/CashReward";
    static constexpr const char* UI_CASH_PATH = "UI/cash/CashMain";

protected:
    EventRoutes listenModuleEvents() override;

private:
    void OpenReward(const MEvent_CashUIRewardOpen& event);
    void CollectReward(const MEvent_CashUIRewardClose& event);

    PopUpWindow<UICashReward> _uiCashReward{UI_CASH_REWARD_PATH};
    PopUpWindow<UICashMain> _uiCash{UI_CASH_PATH};
};
