/*
 * Shows the cash that an exchange row yields and its price in diamonds. A click only sends the row
 * on; the processor checks the balance and asks for confirmation.
 */
#include "business/pay/UIPayExchangeCoinCell.h"

#include "business/pay/PayEvents.h"
#include "business/pay/PayUtils.h"
#include "engine/scene/ComponentType.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/PayExchangeConfig.h"

template class ComponentType<UIPayExchangeCoinCell>;

void UIPayExchangeCoinCell::SetData(const PayExchangeConfigData& data) {
    _data = &data;
    Show(PayUtils::GetExchangeCash(data), std::to_string(data.gold));
}

void UIPayExchangeCoinCell::OnClickExchange() {
    if (_data) Dispatch(MEvent_PaySendExchange{.cfg = _data});
}
