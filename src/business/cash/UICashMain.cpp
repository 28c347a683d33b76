#include "business/cash/UICashMain.h"

#include "business/cash/CashEvents.h"
#include "business/cash/CashManager.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/ads/ADManager.h"
#include "shell/config/Translate.h"
#include "shell/player/PlayerData.h"
#include "shell/ui/CommonUI.h"

template class ComponentType<UICashMain>;

void UICashMain::Bind(Fields& fields) {
    UIWindow::Bind(fields);
    BIND_FIELDS(fields, btnGet, btnGetHasReward, btnExchange, textCash, textDesc, sliderLimit);
}

void UICashMain::Start() {
    DelayCloseButton();
    btnGet->onClick.Add(this, &UICashMain::OnClickGet);
    btnGetHasReward->onClick.Add(this, &UICashMain::OnClickGet);
    btnExchange->onClick.Add(this, &UICashMain::OnClickExchange);
    ADManager::Instance().ShowFeed("CashMain");
}

void UICashMain::RefreshUI() {
    const int balance = PlayerData::Instance().realCash;
    _limit = CashManager::Instance().GetLimit();
    textCash->SetText(Tr("红包") + CashManager::FormatCash(balance));
    textDesc->SetText(Tr("达到{0}红包即可领取", CashManager::FormatCash(_limit)));
    sliderLimit->SetValue(static_cast<float>(balance) / static_cast<float>(_limit));
    btnGet->GetNode().SetActive(balance < _limit);
    btnGetHasReward->GetNode().SetActive(balance >= _limit);
}

void UICashMain::OnClickGet() {
    if (PlayerData::Instance().realCash < _limit) {
        CommonUI::ShowToast(textDesc->GetText());
        return;
    }
    OnClickClose();
    Dispatch(MEvent_CashUIGainOpen{});
}

void UICashMain::OnClickExchange() {
    OnClickClose();
    Dispatch(MEvent_CashUIExchangeOpen{});
}

void UICashMain::OnClickClose() {
    ADManager::Instance().HideFeed();
    Dispatch(MEvent_CashUIClose{});
}
