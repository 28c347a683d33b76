/*
 * Answers the shop's events by opening or closing the window and by changing the player's diamonds
 * and the scene's cash. Offers that wait for a video or a confirmation are checked when asked for
 * and again when granted, since the state can change in between. After a grant or an exchange come
 * a save, a HUD refresh and a redraw of the window if it is open.
 */
#include "business/pay/PayProcessor.h"

#include "business/pay/PayUtils.h"
#include "framework/clock/TimeUtil.h"
#include "shell/ads/ADManager.h"
#include "shell/boot/CommonEventList.h"
#include "shell/config/GlobalConfig.h"
#include "shell/config/PayConfig.h"
#include "shell/config/PayExchangeConfig.h"
#include "shell/config/Translate.h"
#include "shell/player/PlayerData.h"
#include "world/scene/SceneData.h"

namespace {

/// Tells the player when there are too few.
bool RequireGold(int gold) {
    if (PlayerData::Instance().gold >= gold) return true;
    CommonUI::ShowAlert(Tr("提示"), Tr("钻石不足"));
    return false;
}

}  // namespace

EventRoutes PayProcessor::listenModuleEvents() {
    return {
        On(&PayProcessor::OpenWindow),
        On<MEvent_PayUIClose>([this] { _ui.Close(); }),
        On<MEvent_PaySendFreeExchange>(&PayProcessor::OfferFreeGold),
        On<MEvent_DayIsPass>(&PayProcessor::ResetFreeGold),
        On(&PayProcessor::OfferExchange),
        On(&PayProcessor::GrantPack),
    };
}

void PayProcessor::OpenWindow(const MEvent_PayUIOpen& event) {
    _ui.Open([buyDiamond = event.buyDiamond](UIPay& view) {
        view.RefreshUI();
        if (!buyDiamond) view.ScrollToCoin();
    });
}

void PayProcessor::RefreshWindow() {
    if (_ui) _ui->RefreshUI();
}

void PayProcessor::OfferFreeGold() {
    if (!PayUtils::CanTakeFreeGold()) return;
    ADManager::Instance().PlayAD({this, &PayProcessor::GrantFreeGold}, "PayFreeDiamond");
}

void PayProcessor::GrantFreeGold() {
    // Every skipped video has left one of these calls waiting.
    if (!PayUtils::CanTakeFreeGold()) return;
    PlayerData& player = PlayerData::Instance();
    // The time and the count both feed the check above, which measures the next waiting call
    // against them.
    player.lastExchangeSec = TimeUtil::GetCurrentSec2019();
    ++player.exchangeTimes;
    player.gold += GlobalConfig::Instance().payFreeGold;
    CommonEventList::SaveSoonAndRefreshHUD();
    RefreshWindow();
}

void PayProcessor::ResetFreeGold() {
    PlayerData::Instance().exchangeTimes = 0;
    // The cool-down check reads -1 as no claim yet, so a claim made just before the day changed
    // does not delay the first one of the new day.
    PlayerData::Instance().lastExchangeSec = -1;
    RefreshWindow();
}

void PayProcessor::OfferExchange(const MEvent_PaySendExchange& event) {
    if (!RequireGold(event.cfg->gold)) return;
    // The row is copied into the callback, so the answer may come after the event is gone.
    CommonUI::ShowConfirm(Tr("兑换"), Tr("是否要花费{0}兑换金钱?", event.cfg->gold), true,
                          {this, [this, cfg = *event.cfg] { Exchange(cfg); }});
}

void PayProcessor::Exchange(const PayExchangeConfigData& cfg) {
    // Diamonds may have been spent while the question was open.
    if (!RequireGold(cfg.gold)) return;
    SceneAbstractData& scene = SceneData::Current();
    PlayerData::Instance().gold -= cfg.gold;
    scene.AddCash(PayUtils::GetExchangeCash(cfg));
    CommonEventList::SaveSoonAndRefreshHUD();
    RefreshWindow();
}

void PayProcessor::GrantPack(const MEvent_PayBuyGold& event) {
    PlayerData::Instance().gold += event.cfg->gold;
    // A bought pack is saved at once, before the alert, where the other grants only ask for a save
    // soon.
    CommonEventList::SaveNow();
    Dispatch(MEvent_HUDRefresh{});
    CommonUI::ShowAlert(Tr("提示"), Tr("购买成功"));
    RefreshWindow();
}
