/*
 * Counts income for the time away and pays it through a pop-up. A check event, which a long enough
 * pause also causes, adds the elapsed time and its money to the current scene, where both wait
 * until the player picks a reward. Collect then pays the waiting money once, twice or three times,
 * clears it and closes the pop-up.
 */
#include "business/circus/CircusIdleProcessor.h"

#include <cmath>

#include "business/circus/CircusUtils.h"
#include "business/pay/PaymentUI.h"
#include "framework/clock/TimeUtil.h"
#include "progression/guide/UIGuideMask.h"
#include "progression/guide/UIGuideTalk.h"
#include "shell/ads/ADManager.h"
#include "shell/audio/SfxUtils.h"
#include "shell/boot/CommonEventList.h"
#include "shell/config/GlobalConfig.h"
#include "shell/hud/UIHUD.h"
#include "world/scene/SceneData.h"

namespace {

/// Seconds. A shorter absence is not worth a pop-up.
constexpr int kShortestAbsence = 180;
// Seconds. A smaller gain is not counted, and lastSaveTime is then left alone, so the time stays
// part of the next count.
constexpr int kShortestCountedTime = 2;

struct IdleData {
    /// Seconds since the last count, whatever the cap.
    int64_t away = 0;
    double money = 0;
    bool needShow = false;
};

/// Adds the time since the last count, and its money, to what the scene has waiting.
IdleData CalcIdleData(SceneAbstractData& scene) {
    const int64_t now = TimeUtil::GetCurrentSec2019();
    const int64_t away = now - scene.lastSaveTime;
    const float cap = GlobalConfig::Instance().idleMaxTime;
    int64_t total = scene.idleTime + away;
    // The cap applies to all the time waiting, not to one absence. With a cap of 7200, 7000
    // seconds already counted and 500 away, total is 7200 and delta 200. A clock that was set back
    // gives a negative delta, which adds nothing.
    if (cap < static_cast<float>(total)) total = std::llrint(cap);

    if (const int64_t delta = total - scene.idleTime; delta >= kShortestCountedTime) {
        // The income is per minute, hence the division: 90 seconds at 5 a minute are 7.5, rounded
        // up to 8.
        scene.idleCash += std::ceil(static_cast<double>(delta) / 60.0 * CircusUtils::GetMinIncome(&scene));
        scene.idleTime = total;
        scene.lastSaveTime = now;
    } else if (scene.idleCash == 0) {
        // Time that earned nothing must not go on filling the cap. A scene at its cap would
        // otherwise keep getting a delta of 0 here.
        scene.idleTime = 0;
    }
    return {.away = away, .money = scene.idleCash, .needShow = total >= kShortestAbsence && scene.idleCash > 0};
}

bool IsTutorialShowing() {
    const Node& popUps = LayerManager::uiContainer().GetPopUpLayer();
    return popUps.GetComponentInDirectChildren<UIGuideMask>() || popUps.GetComponentInDirectChildren<UIGuideTalk>();
}

}  // namespace

EventRoutes CircusIdleProcessor::listenModuleEvents() {
    return {
        On<MEvent_CircusCheckIdle>(&CircusIdleProcessor::CheckIdle),
        On(&CircusIdleProcessor::ChooseReward),
    };
}

void CircusIdleProcessor::OnPause(bool paused) {
    const float now = TimeUtil::shareRealTimeSincePlay();
    if (paused) {
        _lastPauseTime = now;
        return;
    }
    // Before the park is up there is nowhere to pay, and its loading ends with a check of its own.
    if (!UIHUD::Find()) return;
    // Skipping the check loses no income, because time is counted in CheckIdle and not here.
    if (now - _lastPauseTime > kShortestAbsence && !_uiIdle.IsLoadingOrOpen() && !IsTutorialShowing()) {
        Dispatch(MEvent_CircusCheckIdle{});
    }
}

void CircusIdleProcessor::CheckIdle() {
    const IdleData idle = CalcIdleData(SceneData::Current());
    if (!idle.needShow) return Dispatch(MEvent_CircusIdleCheckOver{});
    // The result is captured by value, since the view may finish loading after this function has
    // returned.
    _uiIdle.Open([idle](UICircusIdle& view) { view.SetData(idle.away, idle.money); });
}

void CircusIdleProcessor::ChooseReward(const MEvent_CircusIdleGetReward& event) {
    // Two fingers can press two buttons in one frame.
    if (!_uiIdle && SceneData::Current().idleCash == 0) return;
    switch (event.getRewardType) {
        case IdleGetRewardType::None:
            return Collect(IdleGetRewardType::None, 1);
        case IdleGetRewardType::AD: {
            // The count is taken when the video is requested. If it is 4 and the player pays gold
            // before the reward arrives, Collect makes it 5 and the late reward pays nothing.
            const auto collect = [this, count = _collectionCount] {
                if (count == _collectionCount) Collect(IdleGetRewardType::AD, 2);
            };
            return ADManager::Instance().PlayAD({this, collect}, "IdleDouble");
        }
        case IdleGetRewardType::Gold:
            // If the payment does not go through, the money keeps waiting and the pop-up stays
            // open for another choice.
            if (PaymentUI::PayGold(GlobalConfig::Instance().idleNeedGold)) Collect(IdleGetRewardType::Gold, 3);
            return;
    }
}

void CircusIdleProcessor::Collect(IdleGetRewardType choice, int multiple) {
    ++_collectionCount;
    SceneAbstractData& scene = SceneData::Current();
    // Worked out before idleCash is cleared below, and used again for the coin animation.
    const double paid = scene.idleCash * multiple;
    scene.AddCash(paid);
    scene.SetHistoryCash(scene.historyCash() + paid);
    scene.idleTime = 0;
    scene.idleCash = 0;
    CommonEventList::SaveSoonAndRefreshHUD();

    // The coins start from a button of the view, so they must be launched before the pop-up
    // closes.
    if (_uiIdle) _uiIdle->FlyCoins(choice, paid);
    _uiIdle.Close();
    Dispatch(MEvent_CircusIdleCheckOver{});
    SfxUtils::Play("sfx_enterget");
}
