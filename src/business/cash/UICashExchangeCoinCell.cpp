#include "business/cash/UICashExchangeCoinCell.h"

#include "business/cash/CashEvents.h"
#include "business/cash/CashManager.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/display/DisplayUtils.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/CashExchangeConfig.h"
#include "shell/player/PlayerData.h"

template class ComponentType<UICashExchangeCoinCell>;

void UICashExchangeCoinCell::Bind(Fields& fields) {
    BIND_FIELDS(fields, textBuyCount, textCost, btnExchange, imageIcon);
}

void UICashExchangeCoinCell::OnCreate() {
    btnExchange->onClick.Add(this, &UICashExchangeCoinCell::OnClickExchangeCell);
}

void UICashExchangeCoinCell::SetData(const CashExchangeConfigData& cfg) {
    _data = &cfg;
    RefreshUI();
}

void UICashExchangeCoinCell::RefreshUI() {
    if (!_data) return;
    textBuyCount->SetText("+" + CashManager::FormatCash(_data->cash));
    textCost->SetText(DisplayUtils::ToSIPrefix(_data->needMoney));
    const bool isUsed = PlayerData::Instance().cashExchangeMap.contains(_data->index);
    btnExchange->interactable = !isUsed;
    imageIcon->grey = isUsed;
}

void UICashExchangeCoinCell::OnClickExchangeCell() {
    if (_data) Dispatch(MEvent_CashSendExchange{.cfg = _data});
}
