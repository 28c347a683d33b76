#include "business/cash/CashManager.h"

#include <fmt/core.h>

#include "engine/Application.h"
#include "shell/boot/CommonEventList.h"
#include "shell/boot/RandomUtils.h"
#include "shell/config/CashConfig.h"
#include "shell/player/PlayerData.h"
#include "shell/ui/widgets/CommonFloatUI.h"
#include "world/building/BuildingCurrency.h"

namespace {

double ToDisplayAmount(int hundredths) {
    return hundredths / 100.0;
}

}  // namespace

CashManager& CashManager::Instance() {
    return AppLocal<CashManager>();
}

bool CashManager::GetCashEnable() {
    return Application::Current().GetOptions().build.cashEnabled;
}

std::string CashManager::FormatCash(int hundredths) {
    return fmt::format("{}", ToDisplayAmount(hundredths));
}

void CashManager::FlyCash(int hundredths, const Node& target) {
    const Vec3 centre(Application::Current().GetScreenSize() / 2.0f, 0);
    CommonFloatUI::ShowMultiFloat(BuildingCurrency::Cash, ToDisplayAmount(hundredths), centre, target.GetPosition());
}

int CashManager::GetLimit() const {
    return cashLvToCash[PlayerData::Instance().cashLv == 1 ? 0 : 1];
}

int CashManager::GetADReward() {
    const PlayerData& player = PlayerData::Instance();
    if (_lastCashTimes == player.realCashTimes && _lastCent != -1) return _lastCent;
    if (const auto* cfg = CashConfig::Instance().GetCfg(player.cashLv, player.realCashTimes)) {
        _lastCent = cfg->rmbMin + RandomUtils::RandomUint(cfg->rmbMax - cfg->rmbMin, 0);
        _lastCashTimes = player.realCashTimes;
    }
    return _lastCent;
}

void CashManager::SaveCash(int cash) {
    PlayerData::Instance().realCash += cash;
    ++PlayerData::Instance().realCashTimes;
    CommonEventList::SaveSoonAndRefreshHUD();
}
