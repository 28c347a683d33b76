/*
 * Takes payment in cash, which belongs to the current scene, or in diamonds, which belong to the
 * player. Both ways compare the price with the balance first and change nothing when it is too
 * small.
 */
#include "business/pay/PaymentUI.h"

#include <cmath>

#include "shell/boot/CommonEventList.h"
#include "shell/config/Translate.h"
#include "shell/player/PlayerData.h"
#include "shell/ui/CommonUI.h"
#include "world/scene/SceneData.h"

void PaymentUI::PayMoney(std::string content, double cost, Callback<> callback) {
    const auto pay = [cost, callback = std::move(callback)] { PayMoneyWihoutComfirm(cost, callback); };
    CommonUI::ShowConfirm(Tr("确认"), std::move(content), true, Callback<>::Unowned(pay));
}

void PaymentUI::PayMoneyWihoutComfirm(double cost, const Callback<>& callback) {
    SceneAbstractData& scene = SceneData::Current();
    if (cost > scene.cash()) {
        CommonUI::ShowAlert("", Tr("你钱不够"));
        return;
    }
    // The callback sees the balance after payment, and the save is asked for last so that it
    // covers what the callback changed.
    scene.AddCash(-cost);
    callback();
    CommonEventList::SaveSoonAndRefreshHUD();
}

bool PaymentUI::PayGold(double cost, const std::string& /*sceneName*/) {
    if (cost <= 0) return true;
    PlayerData& player = PlayerData::Instance();
    // A cost of 2.1 takes 3 diamonds, and needs a balance of 3.
    const double price = std::ceil(cost);
    if (price > static_cast<double>(player.gold)) {
        CommonUI::ShowAlert("", Tr("钻石不足"));
        return false;
    }
    player.gold -= static_cast<int64_t>(price);
    CommonEventList::SaveSoonAndRefreshHUD();
    return true;
}
