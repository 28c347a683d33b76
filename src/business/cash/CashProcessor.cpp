#include "business/cash/CashProcessor.h"

#include "business/cash/CashManager.h"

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
    if (const Ref<Node> button = LayerManager::uiContainer().GetMenuLayer().Find("btnCash")) {
        CashManager::FlyCash(event.cash, *button);
    }
    _uiCashReward.Close();
}
