#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/singleton/MonoSingleton.h"

class RewardADProxy;

/// Rewards that are paid for by watching a video.
class ADManager : public MonoSingleton<ADManager> {
public:
    void Init();
    bool isInited() const { return _isInited; }

    /// Runs `callback` once a video has been watched to the end. After a skipped video it waits for the next watched
    /// one, whatever that is for, so it must check that its offer still stands. `ADReason` is only a label.
    void PlayAD(Callback<> callback, std::string_view ADReason);

    // The game shows no banners and no feeds. These mark the places where they would appear.
    void ShowBanner(std::string_view /*reason*/, int /*pos*/) {}
    void HideBanner() {}
    void ShowFeed(std::string_view /*reason*/) {}
    void HideFeed() {}

    /// Makes the proxy, or has it preload the next video.
    void CreateRewardAD();
    /// Pays every waiting reward, oldest first.
    void FinishPlayAD();
    /// Offers a retry. Refusing it gives the waiting rewards up.
    void FailToPlayAD(const std::string& reason);

private:
    bool _isInited = false;
    std::vector<Callback<>> _actionList;
    Ref<RewardADProxy> _proxy;
    bool _testMode = false;
};
