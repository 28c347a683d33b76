/*
 * Shows the free diamonds with either a claim button or a countdown, depending on the cool-down.
 * While that runs, the cell redraws itself about once a second; the redraw that finds it over
 * brings the button back and ends the polling.
 */
#include "business/pay/UIPayFreeExchangeCell.h"

#include "business/pay/PayEvents.h"
#include "business/pay/PayUtils.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/clock/TimeUtil.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/GlobalConfig.h"
#include "shell/config/Translate.h"
#include "shell/player/PlayerData.h"
#include "shell/ui/Countdown.h"

template class ComponentType<UIPayFreeExchangeCell>;

void UIPayFreeExchangeCell::Bind(Fields& fields) {
    BIND_FIELDS(fields, textMoney, textRemainTimes, btnExchange, btnCountDown, textCountDown);
}

void UIPayFreeExchangeCell::OnCreate() {
    btnExchange->onClick.Add(this, [] { Dispatch(MEvent_PaySendFreeExchange{}); });
}

void UIPayFreeExchangeCell::Update() {
    // The flag starts false, so polling begins only after a refresh from outside has found a
    // cool-down.
    if (_isRunning && TimeUtil::shareRealTimeSincePlay() - _lastTime >= _CHECK_INTERVAL) RefreshUI();
}

void UIPayFreeExchangeCell::RefreshUI() {
    const GlobalConfig& tuning = GlobalConfig::Instance();
    textMoney->SetText(fmt::format("+{}", tuning.payFreeGold));
    textRemainTimes->SetText(Tr("兑换次数:({0}/{1})", PlayerData::Instance().exchangeTimes, tuning.payFreeGoldTimes));

    _isRunning = PayUtils::IsFreeGoldCoolingDown();
    // Restarts the interval, so a refresh asked for by the window also puts off the next timed
    // one.
    _lastTime = TimeUtil::shareRealTimeSincePlay();
    btnExchange->GetNode().SetActive(!_isRunning);
    btnCountDown->GetNode().SetActive(_isRunning);
    if (_isRunning) textCountDown->SetText(FormatCountdown(PayUtils::GetFreeGoldWait()));
}
