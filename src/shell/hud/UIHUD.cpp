/*
 * Shows the park's currencies, padlocks and widgets, and turns most button presses into events.
 * Start wires the buttons once and then draws everything; after that HUDProcessor calls Refresh or
 * RefreshAchievement when something has changed. Amounts are read afresh from the scene and the
 * player each time, so the view keeps no copies. The fever gauge is left out of Refresh because it
 * follows its points in its own Update.
 */
#include "shell/hud/UIHUD.h"

#include "business/cash/CashEvents.h"
#include "business/cash/CashManager.h"
#include "business/circus/CircusEvents.h"
#include "business/parklevel/ParkLevelManager.h"
#include "business/pay/PayEvents.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/display/DisplayUtils.h"
#include "framework/module/ModuleEventManager.h"
#include "progression/achievement/AchievementEvents.h"
#include "shell/audio/SfxUtils.h"
#include "shell/config/Translate.h"
#include "shell/config/UnlockConfig.h"
#include "shell/hud/UIHUDAchievement.h"
#include "shell/hud/UIHUDFever.h"
#include "shell/hud/UIHUDPayDay.h"
#include "shell/player/PlayerData.h"
#include "shell/ui/widgets/CommonFloatUI.h"
#include "world/building/BuildingCurrency.h"
#include "world/building/BuildingEvents.h"
#include "world/scene/SceneData.h"

template class ComponentType<UIHUD>;

Ref<UIHUD> UIHUD::Find() {
    // Searches direct children only: a HUD nested deeper in the menu layer would not be found.
    return LayerManager::uiContainer().GetMenuLayer().GetComponentInDirectChildren<UIHUD>();
}

void UIHUD::FlyMoneyIn(double amount, Vec3 from) {
    const Ref<UIHUD> hud = Find();
    if (!hud) return;
    SfxUtils::Play("sfx_enterget");
    CommonFloatUI::ShowMultiFloat(BuildingCurrency::Money, amount, from, hud->textMoney->GetNode().GetPosition());
}

void UIHUD::Refresh() {
    RefreshFunctions();
    RefreshCurrencies();
    RefreshAchievement();
}

void UIHUD::RefreshAchievement() {
    _achievement->Refresh();
}

void UIHUD::Bind(Fields& fields) {
    BIND_FIELDS(fields, textMoney, textRepute, textGold, textCash, uiFever, uiPayDay, objAchievement);
    BIND_FIELDS(fields, btnDev, btnBook, btnPublic, btnAchievement, btnSettings);
    BIND_FIELDS(fields, btnAddMoney, btnAddDiamond, btnCash, btnExchange, _achievement, _devLock, _publicLock);
}

void UIHUD::Start() {
    WireButtons();
    Refresh();
}

void UIHUD::WireButtons() {
    btnBook->onClick.Add(this, [] { Dispatch(MEvent_BuildingUIBookOpen{}); });
    btnDev->onClick.Add(this, [] {
        // The padlock is just a picture and the button keeps its handler, so the lock is enforced
        // here, at the time of the press.
        if (ParkLevelManager::Instance().RequireFunc(UnlockConfig::FUNC_DEV)) Dispatch(MEvent_CircusUIDevOpen{});
    });
    btnPublic->onClick.Add(this, [] {
        if (ParkLevelManager::Instance().RequireFunc(UnlockConfig::FUNC_PUBLIC)) Dispatch(MEvent_CircusPublicUIOpen{});
    });
    btnAchievement->onClick.Add(this, [] { Dispatch(MEvent_AchievementUIOpen{}); });
    btnSettings->onClick.Add(this, [this] { _settings.Open(); });
    btnAddMoney->onClick.Add(this, [] { Dispatch(MEvent_PayUIOpen{.buyDiamond = false}); });
    btnAddDiamond->onClick.Add(this, [] { Dispatch(MEvent_PayUIOpen{.buyDiamond = true}); });

    // Looked up once per HUD. Without the cash feature both buttons are hidden and get no handler;
    // a later change shows when the HUD is created again.
    const bool hasCash = CashManager::GetCashEnable();
    btnCash->GetNode().SetActive(hasCash);
    btnExchange->GetNode().SetActive(hasCash);
    if (!hasCash) return;
    btnCash->onClick.Add(this, [] { Dispatch(MEvent_CashUIOpen{}); });
    btnExchange->onClick.Add(this, [] { Dispatch(MEvent_CashUIExchangeOpen{}); });
}

void UIHUD::RefreshFunctions() {
    const SceneAbstractData& scene = SceneData::Current();
    const bool hasMatches = scene.isUnlockFunc(UnlockConfig::FUNC_MATCH);
    uiPayDay->GetNode().SetActive(hasMatches);
    // Refreshed right after it is shown, so that it does not wait for its own ten-second poll with
    // old text.
    if (hasMatches) uiPayDay->Refresh();

    const ParkLevelManager& levels = ParkLevelManager::Instance();
    // A level-up marks the HUD dirty in HUDProcessor, which is how these padlocks come off without
    // a request of their own.
    _devLock->SetActive(!levels.FuncCanCall(scene.sceneName, UnlockConfig::FUNC_DEV));
    _publicLock->SetActive(!levels.FuncCanCall(scene.sceneName, UnlockConfig::FUNC_PUBLIC));
}

void UIHUD::RefreshCurrencies() {
    const SceneAbstractData& scene = SceneData::Current();
    const PlayerData& player = PlayerData::Instance();
    textMoney->SetText(DisplayUtils::ToSIPrefix(scene.cash()));
    textRepute->SetText(DisplayUtils::ToSIPrefix(scene.repute()));
    textGold->SetText(DisplayUtils::ToSIPrefix(static_cast<double>(player.gold)));
    textCash->SetText(Tr("红包") + CashManager::FormatCash(player.realCash));
}
