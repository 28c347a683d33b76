/*
 * Queues rewards and plays rewarded videos through a single proxy, whose callbacks pay the
 * rewards, prepare the next video or offer a retry.
 */
#include "shell/ads/ADManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "shell/ads/RewardADProxy.h"
#include "shell/config/Translate.h"
#include "shell/ui/CommonUI.h"

void ADManager::Init() {
    auto& service = RewardedVideoService::Current();
    if (!service.IsSupported()) {
        Log::Info("Rewarded videos are not supported on this device");
        return;
    }
    // Set only on supported devices, and the proxy is created in this same call, so `PlayAD` can
    // rely on the flag before using it.
    _isInited = true;
    const std::string& gameId = Application::Current().GetOptions().build.adGameId;
    Log::Info("Init AD, game id : {}, test mode : {}", gameId, _testMode);
    service.Initialize(gameId, _testMode, true);
    CreateRewardAD();
}

void ADManager::PlayAD(Callback<> callback, std::string_view /*ADReason*/) {
    if (!_isInited) {
        // The callback is dropped here, so no reward is paid.
        CommonUI::ShowAlert("", Tr("广告模块未能初始化"));
        return;
    }
    _actionList.push_back(std::move(callback));
    _proxy->SetPlayADDirty();
}

void ADManager::CreateRewardAD() {
    Log::Info("Create new AD!");
    // After a video closes, the existing proxy is set up again and keeps its callbacks.
    if (_proxy) {
        _proxy->InitRewardAD();
        return;
    }
    _proxy = Node::Create("ADProxy", &GetNode())->AddComponent<RewardADProxy>();
    _proxy->OnPlayADEnd = {this, &ADManager::FinishPlayAD};
    _proxy->OnPlayClosed = {this, &ADManager::CreateRewardAD};
    _proxy->OnPlayFailed = {this, &ADManager::FailToPlayAD};
}

// Pays everything queued: two requests made before one video ends are both paid by it.
void ADManager::FinishPlayAD() {
    // Taken out first: a reward that fails is not paid again, and one that asks for another video waits for it.
    for (const Callback<>& reward : std::exchange(_actionList, {})) Log::Guard(typeid(*this), reward);
}

void ADManager::FailToPlayAD(const std::string& reason) {
    Log::Info("Play failed : {}", reason);
    // A retry keeps the queued rewards for the next attempt, while cancelling discards them all.
    CommonUI::ShowConfirm("", Tr("是否要重试播放广告?"), true, {this, [this] { _proxy->SetPlayADDirty(); }},
                          {this, [this] { _actionList.clear(); }}, Tr("重试"), Tr("取消"));
}
