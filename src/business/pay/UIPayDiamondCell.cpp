/*
 * Sells one diamond pack through the store. A click puts up a mask and starts the purchase; the
 * answer takes the mask down, then either announces the pack as bought, for the processor to
 * grant, or shows an alert.
 */
#include "business/pay/UIPayDiamondCell.h"

#include "business/pay/PayEvents.h"
#include "engine/platform/StoreService.h"
#include "engine/scene/ComponentType.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/PayConfig.h"
#include "shell/config/Translate.h"
#include "shell/ui/CommonUI.h"

template class ComponentType<UIPayDiamondCell>;

void UIPayDiamondCell::SetData(const PayConfigData& data) {
    _data = &data;
    Show(data.gold, fmt::format("${}", data.price));
}

void UIPayDiamondCell::OnClickExchange() {
    // The mask's id doubles as the busy flag: unless it is -1, a purchase is pending and another
    // click is ignored.
    if (!_data || _maskId != -1) return;
    _maskId = CommonUI::ShowUIMask(Tr("等待支付中"));
    // Not tied to this card: whatever has become of the window, the mask goes and a pack that was paid for is granted.
    const auto onAnswer = [card = Ref(this), pack = _data, maskId = _maskId](PurchaseResult result) {
        CommonUI::CloseUIMask(maskId);
        // A card that still exists gets its id back to -1 here, and can be clicked again.
        if (card) card->CheckCloseMask();
        if (result == PurchaseResult::Purchased) {
            Dispatch(MEvent_PayBuyGold{.cfg = pack});
        } else {
            CommonUI::ShowAlert(Tr("提示"), Tr("本设备不支持购买"));
        }
    };
    StoreService::Current().Purchase(_data->googleProductID, Callback<PurchaseResult>::Unowned(onAnswer));
}

void UIPayDiamondCell::CheckCloseMask() {
    if (_maskId != -1) CommonUI::CloseUIMask(std::exchange(_maskId, -1));
}
