/*
 * Shows the coming match and turns clicks into events. `Start` wires the buttons and draws once,
 * then `Update` redraws after more than 20 real seconds without a refresh. The buttons change no
 * state themselves: they dispatch an event, and the window shows the result at its next `Refresh`.
 */
#include "business/date/UIPayDay.h"

#include "business/date/DateEvents.h"
#include "business/date/DateUtils.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/clock/TimeUtil.h"
#include "framework/display/DisplayUtils.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/MatchConfig.h"
#include "shell/config/Translate.h"
#include "world/scene/SceneData.h"

template class ComponentType<UIPayDay>;

namespace {

// Takes the days as text so that a placeholder can stand where the number goes.
std::string DescribeDaysLeft(std::string_view days) {
    return Tr("离结果揭晓还有{0}天", fmt::format("<size=100><color=#76F4FF>{} </color></size>", days));
}

}  // namespace

void UIPayDay::Refresh() {
    // Stamped on each refresh, also one called from outside, so the interval in `Update` runs from
    // the latest redraw.
    _lastOnlineTime = TimeUtil::shareRealTimeSincePlay();
    const MatchConfigData* match = ElementAt(MatchConfig::Instance().matchList, SceneData::Current().matchIndex);
    if (match) {
        imageWord->SetSprite(fmt::format(_MATCH_WORD_PATH, match->ID));
        _textGrade->SetText(Tr(match->grade));
    }

    textCondition->SetText("");
    const int days = DateUtils::GetLastDate();
    // Must come first: after the last match `GetLastDate` returns -1, which the branches below
    // would treat as a day count.
    if (!DateUtils::HasMatchAhead()) {
        textConditionPrefix->SetText(Tr("已经取得全球冠军!"));
    } else if (DateUtils::IsFeePaid()) {
        // A paid match with less than a day left, or already due, has 0 or fewer days and shows
        // "--".
        textConditionPrefix->SetText(DescribeDaysLeft(days > 0 ? std::to_string(days) : "--"));
        ShowPaid(true);
    } else if (match) {
        // An unpaid match shows its days until it is due, then the unpaid notice. At 150 seconds
        // ahead it reads 2, at 30 seconds ahead 0.
        textConditionPrefix->SetText(DateUtils::IsMatchTimeOut() ? Tr("报名费尚未缴纳")
                                                                 : DescribeDaysLeft(std::to_string(days)));
        textMoney->SetText(DisplayUtils::ToSIPrefix(match->requirement));
        ShowPaid(false);
    }
}

void UIPayDay::ShowPaid(bool isPaid) {
    // Once the fee is paid, neither paying again nor postponing can be clicked.
    btnAD->interactable = btnPay->interactable = !isPaid;
    textMoneyGot->GetNode().SetActive(isPaid);
    objMoney->SetActive(!isPaid);
}

void UIPayDay::Bind(Fields& fields) {
    UIWindow::Bind(fields);
    BIND_FIELDS(fields, textDesc, imageWord, textConditionPrefix, textCondition, textMoney, textMoneyGot, objMoney,
                btnAD, btnPay, _textGrade);
}

void UIPayDay::Start() {
    textDesc->SetText(Tr("到期没存入预备金,乐园满意度会持续下降") + "\n" + Tr("大赛获胜会有丰厚奖励"));
    btnAD->onClick.Add(this, [] { Dispatch(MEvent_DateADDelayPayDay{}); });
    btnPay->onClick.Add(this, [] { Dispatch(MEvent_DateSpendMoney{}); });
    Refresh();
}

void UIPayDay::Update() {
    if (TimeUtil::shareRealTimeSincePlay() - _lastOnlineTime > _CHECK_ONLINE_INTERVAL) Refresh();
}

void UIPayDay::OnClosed() {
    Dispatch(MEvent_DateUIPayDayClose{});
}
