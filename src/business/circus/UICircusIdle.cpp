/*
 * Shows the money earned while the player was away and offers three ways to collect it: plainly,
 * for a video or for gold. A press on a button just dispatches the choice; CircusIdleProcessor
 * does the paying, then has the view launch the coins and closes it. SetData fills in the texts,
 * which the view does not refresh by itself.
 */
#include "business/circus/UICircusIdle.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/clock/TimeUtil.h"
#include "framework/display/DisplayUtils.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/GlobalConfig.h"
#include "shell/config/Translate.h"
#include "shell/hud/UIHUD.h"
#include "shell/player/PlayerData.h"
#include "shell/ui/widgets/CommonFloatUI.h"
#include "world/building/BuildingCurrency.h"

template class ComponentType<UICircusIdle>;

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kMostDaysShown = 15;
constexpr float kPlainFlightScale = 0.6f;

}  // namespace

std::string UICircusIdle::FormatTime(int64_t seconds) {
    const int64_t days = seconds / kDay;
    if (days < 2) return TimeUtil::FormatCountdownString(seconds, {});
    // From 15 days on, the exact time gives way to a fixed text.
    if (days >= kMostDaysShown) return Tr("大于") + std::to_string(kMostDaysShown) + Tr("天");
    // 200000 seconds become 02d07h:33m:20s.
    return fmt::format("{:02}d{:02}h:{:02}m:{:02}s", days, seconds % kDay / kHour, seconds % kHour / kMinute,
                       seconds % kMinute);
}

void UICircusIdle::Bind(Fields& fields) {
    BIND_FIELDS(fields, btnClose, btnGold, btnAD, textReward, textRemainTime, textGoldCost, textIdleMaxHours,
                textOwnGold);
}

void UICircusIdle::OnCreate() {
    for (const auto choice : {IdleGetRewardType::None, IdleGetRewardType::AD, IdleGetRewardType::Gold}) {
        // The choice is copied into each handler, since the loop variable is gone when a button is
        // pressed. The close button sends None, which still pays the plain amount.
        GetButton(choice).onClick.Add(this,
                                      [choice] { Dispatch(MEvent_CircusIdleGetReward{.getRewardType = choice}); });
    }
}

void UICircusIdle::SetData(int64_t secondsAway, double money) {
    const GlobalConfig& tuning = GlobalConfig::Instance();
    textReward->SetText(DisplayUtils::ToSIPrefix(money));
    textRemainTime->SetText(Tr("距离上次出现在马戏团:") + "\n<color=#fff286>" + FormatTime(secondsAway) + "</color>");
    // The cap is kept in seconds, so 7200 is shown as 2 hours.
    textIdleMaxHours->SetText(Tr("最多{0}小时", tuning.idleMaxTime / kHour));
    textGoldCost->SetText(DisplayUtils::ToSIPrefix(tuning.idleNeedGold));
    textOwnGold->SetText(DisplayUtils::ToSIPrefix(static_cast<double>(PlayerData::Instance().gold)));
}

void UICircusIdle::FlyCoins(IdleGetRewardType choice, double paid) const {
    const Ref<UIHUD> hud = UIHUD::Find();
    // Without the HUD the coins have no target. Just the animation is lost, as Collect has added
    // the money before this call.
    if (!hud) return;
    CommonFloatUI::ShowMultiFloat(BuildingCurrency::Money, paid, GetButton(choice).GetNode().GetPosition(),
                                  hud->textMoney->GetNode().GetPosition(),
                                  choice == IdleGetRewardType::None ? kPlainFlightScale : 1);
}

Button& UICircusIdle::GetButton(IdleGetRewardType choice) const {
    if (choice == IdleGetRewardType::Gold) return *btnGold;
    // A choice that is neither Gold nor AD falls back to the close button, so there is a button to
    // return for any value.
    return choice == IdleGetRewardType::AD ? *btnAD : *btnClose;
}
