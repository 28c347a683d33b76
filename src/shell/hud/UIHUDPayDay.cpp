/*
 * Describes the next match in a short text and opens the window that fits the present state.
 * Everything is asked of DateUtils anew, every ten seconds and whenever the HUD refreshes it.
 */
#include "shell/hud/UIHUDPayDay.h"

#include "business/date/DateEvents.h"
#include "business/date/DateUtils.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/clock/Poll.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/Translate.h"

template class ComponentType<UIHUDPayDay>;

namespace {

std::string DescribeNextMatch() {
    if (!DateUtils::HasMatchAhead()) return Tr("你是冠军!");
    const int days = DateUtils::GetLastDate();
    // After payment, 3 days give a second line and 0 days give none. Unpaid, 0 still counts as a
    // number of days, and a negative count turns into the red notice.
    if (DateUtils::IsFeePaid()) return Tr("等待下次大赛") + (days > 0 ? "\n" + Tr("({0}天后)", days) : "");
    return days >= 0 ? Tr("{0}天后评选", days) : fmt::format("<color=#ff0000>{}</color>", Tr("报名费尚未缴纳"));
}

void OpenMatchWindow() {
    // A waiting reward comes before the next match, and if its match is not found, no window
    // opens.
    if (DateUtils::HasReward()) {
        if (const auto* match = DateUtils::GetRewardMatch()) Dispatch(MEvent_DateUIMatchRewardOpen{.cfg = match});
    } else if (DateUtils::HasMatchAhead()) {
        Dispatch(MEvent_DateUIPayDayOpen{});
    }
}

}  // namespace

void UIHUDPayDay::Refresh() {
    objReward->SetActive(DateUtils::HasReward());
    textContent->SetText(DescribeNextMatch());
}

void UIHUDPayDay::Bind(Fields& fields) {
    BIND_FIELDS(fields, textContent, btnOpen, objReward);
}

void UIHUDPayDay::Start() {
    btnOpen->onClick.Add(this, [] { OpenMatchWindow(); });
}

void UIHUDPayDay::Update() {
    if (RestartIfOver(_lastOnlineTime, _CHECK_ONLINE_INTERVAL)) Refresh();
}
