/*
 * Adds what shows and tips earn to the cash of the current park, then shows the amounts over the
 * slot. A show also counts towards the history totals, while a tip adds cash alone. The chance of
 * a doubled tip depends on how many times in a row the same slot was tapped, a count that the tip
 * handler raises and the start of a show resets. Labels and coin effects are taken from the object
 * pool when it has one, are loaded otherwise, and go back to the pool after use.
 */
#include "world/building/BuildingMoneyProcessor.h"

#include <algorithm>

#include "business/circus/CircusUtils.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "framework/pool/ObjectPool.h"
#include "framework/timer/TimeCounter.h"
#include "shell/audio/SfxUtils.h"
#include "shell/boot/CommonEventList.h"
#include "shell/boot/GameLoader.h"
#include "shell/config/GlobalConfig.h"
#include "shell/input/CursorUtils.h"
#include "shell/ui/CommonUI.h"
#include "shell/ui/LayerManager.h"
#include "shell/ui/UIContainer.h"
#include "shell/ui/widgets/UIModelBlind.h"
#include "world/building/BuildingCenter.h"
#include "world/building/BuildingManager.h"
#include "world/building/BuildingUtils.h"
#include "world/building/overlay/UIBuildingFloatMoney.h"
#include "world/scene/SceneCenterProcessor.h"
#include "world/scene/SceneData.h"

namespace {

constexpr const char* UI_MONEY_PATH = "UI/building/BuildingMoney/BuildingFloatMoney";
constexpr const char* VFX_MONEY_PATH = "vfx/prefabs/vfx_coin_01";
constexpr std::string_view TIP_BUILDING_VFX_KEY = "TIP_BUILDING_VFX";
constexpr Vec2 kLabelOffset{0, 200};
/// The repute follows the money, so that the two labels do not overlap.
constexpr float kReputeDelayMilliseconds = 1000;
constexpr float kCoinMilliseconds = 1500;

Ref<Node> GetSlotAnchor(int slotIndex) {
    return SceneCenterProcessor::buildingCenter()->GetAnchor(slotIndex);
}

void BurstCoins(Node& effect, int slotIndex) {
    effect.SetParent(GetSlotAnchor(slotIndex));
    // The coins start at the height of the model's box collider, or at the anchor itself when the
    // slot has no model.
    effect.SetLocalPosition({0, BuildingManager::Instance().GetModelHeight(slotIndex), 0});
    if (const Ref<ParticleSystem> coins = effect.GetComponentInDirectChildren<ParticleSystem>()) coins->Play();
    const auto putAway = [&effect] { ObjectPool::Instance().Push(TIP_BUILDING_VFX_KEY, Ref<Node>(&effect)); };
    // After 1.5 seconds the effect returns to the pool under the same key that ShowCoins takes it
    // from.
    TimeCounter::Once(kCoinMilliseconds, {&effect, putAway});
}

}  // namespace

EventRoutes BuildingMoneyProcessor::listenModuleEvents() {
    return {
        On(&BuildingMoneyProcessor::CreditShow),
        On(&BuildingMoneyProcessor::CreditTip),
        On(&BuildingMoneyProcessor::ResetTapRun),
        On(&BuildingMoneyProcessor::RecycleLabel),
    };
}

void BuildingMoneyProcessor::CreditShow(const MEvent_BuildingEarnMoney& event) {
    SceneAbstractData& scene = SceneData::Current();
    // An index of -1 becomes a huge size_t, so at() throws before any total has changed.
    const SlotAbstractData& slot = scene.slotDatas.at(static_cast<size_t>(event.slotIndex));
    const double money = BuildingUtils::GetGameEarnMoney(slot, event.playerCount);
    const double repute = BuildingUtils::GetGameEarnRepute(slot, event.playerCount);

    scene.AddCash(money);
    scene.SetHistoryCash(scene.historyCash() + money);
    scene.SetRepute(scene.repute() + repute);
    scene.SetHistoryRepute(scene.historyRepute() + repute);
    scene.SetHistoryPeople(scene.historyPeople() + event.playerCount);
    // The attraction keeps the same totals for itself, provided that the slot still holds one.
    if (BuildingAbstractData* building = slot.GetBuildingData()) {
        building->historyCash += money;
        building->historyRepute += repute;
        building->historyPeople += event.playerCount;
    }
    CommonEventList::SaveSoonAndRefreshHUD();

    if (repute != 0) {
        // The index is copied, as the timer fires long after the local slot reference has gone out
        // of scope.
        const auto show = [this, repute, index = slot.index] { ShowLabel(BuildingCurrency::Repute, repute, index); };
        TimeCounter::Once(kReputeDelayMilliseconds, {this, show});
    }
    if (money != 0) {
        ShowLabel(BuildingCurrency::Money, money, slot.index);
        SfxUtils::Play("sfx_enterget");
    }
}

void BuildingMoneyProcessor::CreditTip(const MEvent_SlotEarnTip& event) {
    const SlotAbstractData& slot = *event.slot;
    // The && skips the roll for automatic tips, so they are never critical and leave the run of
    // taps as it was.
    const bool isCritical = event.isClick && RollCriticalTip(slot.index);
    const double earnings = BuildingUtils::GetGameEarnMoney(slot, event.playerCount);
    const double tip = CircusUtils::GetTip(earnings, slot, event.playerCount, isCritical);

    SceneData::Current().AddCash(tip);
    SfxUtils::Play(isCritical ? "sfx_bonusget" : "sfx_tipsget");
    CommonEventList::SaveSoonAndRefreshHUD();
    ShowLabel(isCritical ? BuildingCurrency::MoneyX2 : BuildingCurrency::Money, tip, slot.index);
    ShowCoins(slot.index);

    // The rest answers the tap itself, so an automatic tip ends here.
    if (!event.isClick) return;
    if (const Ref<BuildingModel> model = BuildingManager::Instance().GetBuilding(slot.index)) model->PlayClickAnim();
    CursorUtils::PlayClickVfx();
}

bool BuildingMoneyProcessor::RollCriticalTip(int slotIndex) {
    // The exchange stores the new slot and returns the previous one. Taps on slots 3, 3, 5, 3 give
    // runs of 1, 2, 1, 1.
    _tipClickTimes = std::exchange(_lastClickTipIndex, slotIndex) == slotIndex ? _tipClickTimes + 1 : 1;

    const std::vector<int>& thresholds = GlobalConfig::Instance().tipTimes;
    const std::vector<double>& chances = GlobalConfig::Instance().tipProps;
    // Finds the first threshold above the run, so the thresholds have to ascend. With thresholds
    // 3, 6, 10 and chances 0.1, 0.2, 0.5, a seventh tap stops at 10, which makes reached 2 and the
    // chance 0.2. A second tap has reached no threshold and cannot be critical.
    const auto next = std::ranges::find_if(thresholds, [this](int taps) { return taps > _tipClickTimes; });
    // Thresholds that have no chance of their own share the last one.
    const size_t reached = std::min(static_cast<size_t>(next - thresholds.begin()), chances.size());
    return reached > 0 && chances[reached - 1] >= Random::Value();
}

void BuildingMoneyProcessor::ResetTapRun(const MEvent_CircusStart& event) {
    // The slot index stays, so the next tap there counts as 1. A show that starts on another slot
    // does not break the run.
    if (event.slotData->index == _lastClickTipIndex) _tipClickTimes = 0;
}

void BuildingMoneyProcessor::ShowLabel(BuildingCurrency currency, double amount, int slotIndex) {
    const auto show = [this, currency, amount, slotIndex](Node& view) {
        const Ref<UIBuildingFloatMoney> label = view.GetComponent<UIBuildingFloatMoney>();
        label->modelBlind = UIModelBlind::Attach(view, GetSlotAnchor(slotIndex), kLabelOffset);
        label->modelBlind->isUnderOthers = true;
        label->SetActive(true);
        label->SetData(amount, currency);
        label->StartFloat();
        _uiMoneyList.push_back(label);
        LayerManager::uiContainer().AddWorld(view);
    };
    if (const Ref<Node> pooled = ObjectPool::Instance().Get(UIBuildingFloatMoney::GetPoolKey())) return show(*pooled);
    CommonUI::LoadUI(UI_MONEY_PATH, {this, show}, false, false);
}

void BuildingMoneyProcessor::RecycleLabel(const MEvent_BuildingUIMoneyClose& event) {
    // A label that is not in the list is ignored, so a second close event for the same label does
    // not push it into the pool twice.
    if (std::erase(_uiMoneyList, event.ui) == 0) return;
    event.ui->SetActive(false);
    ObjectPool::Instance().Push(event.ui->GetObjPoolKey(), Ref<Node>(&event.ui->GetNode()), true);
}

void BuildingMoneyProcessor::ShowCoins(int slotIndex) {
    if (const Ref<Node> pooled = ObjectPool::Instance().Get(TIP_BUILDING_VFX_KEY)) {
        return BurstCoins(*pooled, slotIndex);
    }
    const auto burst = [slotIndex](const Template* asset, const std::string& path) {
        if (!asset) return Log::Error("The effect {} is missing", path);
        BurstCoins(*asset->Instantiate(), slotIndex);
    };
    GameLoader::LoadObject<Template>(VFX_MONEY_PATH, {this, burst});
}
