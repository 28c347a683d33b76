/*
 * Fills the shop window. The cards for packs and exchange offers are made once, on the first
 * refresh, while the balances and the free offer are redrawn on every refresh. Closing is only
 * reported as an event, which the processor answers.
 */
#include "business/pay/UIPay.h"

#include "business/pay/PayEvents.h"
#include "business/pay/UIPayDiamondCell.h"
#include "business/pay/UIPayExchangeCoinCell.h"
#include "business/pay/UIPayFreeExchangeCell.h"
#include "engine/assets/Fields.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/display/DisplayUtils.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/PayConfig.h"
#include "shell/config/PayExchangeConfig.h"
#include "shell/player/PlayerData.h"
#include "shell/ui/InstantiateView.h"
#include "world/scene/SceneData.h"

template class ComponentType<UIPay>;

void UIPay::Bind(Fields& fields) {
    UIWindow::Bind(fields);
    BIND_FIELDS(fields, transDiamond, transCoin, transContent, textMoney, textGold, cellFreeExchange);
}

void UIPay::RefreshUI() {
    // The flag is set before the cards are made, and its old value decides, so later refreshes add
    // no second set.
    if (!std::exchange(_hasCells, true)) CreateCells();
    textMoney->SetText(DisplayUtils::ToSIPrefix(SceneData::Current().cash()));
    textGold->SetText(DisplayUtils::ToSIPrefix(static_cast<double>(PlayerData::Instance().gold)));
    cellFreeExchange->RefreshUI();
}

void UIPay::CreateCells() {
    for (const PayConfigData& pack : PayConfig::Instance().cfgList) {
        // The card hands this ID to the store when clicked, so a pack without one gets no card.
        if (pack.googleProductID.empty()) continue;
        InstantiateView<UIPayDiamondCell>("UI/pay/UIPayDiamondCell", transDiamond)->SetData(pack);
    }
    for (const PayExchangeConfigData& offer : PayExchangeConfig::Instance().cfgList) {
        InstantiateView<UIPayExchangeCoinCell>("UI/pay/UIPayCashCell", transCoin)->SetData(offer);
    }
}

void UIPay::ScrollToCoin() {
    transContent->GetComponentInParent<ScrollRect>()->ScrollTo(*transCoin);
}

void UIPay::OnClosed() {
    Dispatch(MEvent_PayUIClose{});
}
