#include "business/cash/UICashRequest.h"

#include "business/cash/CashEvents.h"
#include "business/cash/CashManager.h"
#include "engine/assets/Fields.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Utf8.h"
#include "framework/module/ModuleEventManager.h"
#include "framework/timer/TimeCounter.h"
#include "shell/ads/ADManager.h"
#include "shell/config/Translate.h"
#include "shell/ui/CommonUI.h"

template class ComponentType<UICashRequest>;

namespace {

constexpr size_t kMinAccountLength = 11;
constexpr float kSendDelayMs = 3000;

}  // namespace

void UICashRequest::Bind(Fields& fields) {
    UIWindow::Bind(fields);
    BIND_FIELDS(fields, btnGet, textDesc, textDesc2, inputNumber);
}

void UICashRequest::Start() {
    DelayCloseButton();
    btnGet->onClick.Add(this, &UICashRequest::OnClickGet);
    ADManager::Instance().ShowFeed("cash");
}

void UICashRequest::RefreshUI() {
    textDesc2->SetText(Tr("开始申请领取{0}红包", CashManager::FormatCash(CashManager::Instance().GetLimit())));
}

void UICashRequest::OnClickGet() {
    CommonUI::ShowConfirm("", Tr("确认提交?"), true, {this, &UICashRequest::Submit});
}

void UICashRequest::Submit() {
    if (!Device::Current().IsNetworkReachable()) {
        CommonUI::ShowAlert("", Tr("失败,请检查网络!"));
        return;
    }
    if (Utf8::Length(inputNumber->GetText()) < kMinAccountLength) {
        CommonUI::ShowAlert("", Tr("失败,输入错误"));
        return;
    }

    const MEvent_CashSendGain request{.uid = Device::Current().GetFacts().id, .number = inputNumber->GetText()};
    const auto send = [request, maskId = CommonUI::ShowUIMask("waiting...")] {
        // The processor keeps a mask of its own up until the server has answered.
        Dispatch(request);
        CommonUI::CloseUIMask(maskId);
    };
    TimeCounter::Once(kSendDelayMs, Callback<>::Unowned(send));
}

void UICashRequest::OnClickClose() {
    ADManager::Instance().HideFeed();
    Dispatch(MEvent_CashUIGainClose{});
}
