#include "business/cash/UICashReward.h"

#include "business/cash/CashEvents.h"
#include "business/cash/CashManager.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/module/ModuleEventManager.h"

template class ComponentType<UICashReward>;

void UICashReward::Bind(Fields& fields) {
    UIWindow::Bind(fields);
    BIND_FIELDS(fields, btnGet, textReward);
}

void UICashReward::Start() {
    btnGet->onClick.Add(this, &UICashReward::Close);
}

void UICashReward::SetReward(int reward) {
    _reward = reward;
    textReward->SetText(CashManager::FormatCash(reward));
}

void UICashReward::OnClosed() {
    Dispatch(MEvent_CashUIRewardClose{.cash = _reward});
}
