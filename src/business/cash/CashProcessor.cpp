#include "business/cash/CashProcessor.h"

#include "business/cash/CashManager.h"
#include "engine/ui/Button.h"
#include "shell/hud/UIHUD.h"

EventRoutes CashProcessor::listenModuleEvents() {
    return {
        On(&CashProcessor::OpenReward),
        On(&CashProcessor::CollectReward),
        On<MEvent_CashUIOpen>([this] { _uiCash.Open(&UICashMain::RefreshUI); }),
        On<MEvent_CashUIClose>([this] { _uiCash.Close(); }),
    };
}

void CashProcessor::OpenReward(const MEvent_CashUIRewardOpen& event) {
    _uiCashReward.Open([cash = event.cash](UICashReward& view) { view.SetReward(cash); });
}

void CashProcessor::CollectReward(const MEvent_CashUIRewardClose& event) {
    CashManager::Instance().SaveCash(event.cash);
    if (const Ref<UIHUD> hud = UIHUD::Find()) CashManager::FlyCash(event.cash, hud->btnCash->GetNode());
    _uiCashReward.Close();
}
