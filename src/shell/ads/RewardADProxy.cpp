/*
 * Turns the notices of the video service and a check in each frame into requests that end in a
 * reward, a skip or a failure. SetPlayADDirty sets a flag and puts up the mask. The video is shown
 * once it is ready, from OnVideoReady or from Update, which clears the flag, while the mask id
 * marks the request as open until CheckCloseAD. The load state and the time it was entered drive
 * the timeouts and the retries.
 */
#include "shell/ads/RewardADProxy.h"

#include "engine/core/Log.h"
#include "framework/clock/TimeUtil.h"
#include "shell/audio/BgmManager.h"
#include "shell/config/Translate.h"
#include "shell/ui/CommonUI.h"

namespace {

/// Seconds from a failure to the next load.
constexpr float _AD_RETRY_INTERVAL = 40;
constexpr float _AD_LOADING_TIME_OUT = 30;

RewardedVideoService& Service() {
    return RewardedVideoService::Current();
}

}  // namespace

void RewardADProxy::InitRewardAD() {
    if (IsReady()) return;
    Log::Info("Start load AD : {}, IsReady : False", _adUnitId);
    // The state is entered before the call, so a notice that arrives from inside Load is not
    // overwritten by Loading.
    Enter(LoadState::Loading);
    Service().Load(_adUnitId);
}

void RewardADProxy::SetPlayADDirty() {
    _needPlayAD = true;
    // A second call during an open request keeps the first mask, so there is a single id to close.
    if (!_maskID) _maskID = CommonUI::ShowUIMask(Tr("广告加载中..."));
    // A load that has outlasted its time is given up for a new one, so that the request gets its full wait.
    if (_state != LoadState::Loading || GetTimeInState() > _AD_LOADING_TIME_OUT) InitRewardAD();
}

void RewardADProxy::SetAdUnit(const std::string& placement) {
    if (std::exchange(_adUnitId, placement) == placement || Service().IsShowing()) return;
    // Failed does not last here: InitRewardAD turns it into Loading, or, if the new placement has
    // a video ready, the next Update turns it into Idle.
    Enter(LoadState::Failed);
    InitRewardAD();
}

void RewardADProxy::Start() {
    Service().AddListener(this);
    InitRewardAD();
}

void RewardADProxy::Update() {
    // Readiness wins over Loading and Failed, so a video found ready is played without waiting out
    // the retry interval.
    if (_state != LoadState::Idle && IsReady()) Enter(LoadState::Idle);

    switch (_state) {
        case LoadState::Idle:
            if (_needPlayAD) {
                StartCallPlayAD();
            } else if (_maskID && !Service().IsShowing() && GetTimeInState() > _AD_LOADING_TIME_OUT) {
                // The service was asked for the video and has said nothing since.
                FailRequest("Play AD failed");
            }
            break;
        case LoadState::Loading:
            // Without a request a slow load may run on. With one, the time counts from the start
            // of the load: a load that is 20 seconds old when the player asks has about 10 left.
            if (_needPlayAD && GetTimeInState() > _AD_LOADING_TIME_OUT) {
                FailRequest("Load AD time out");
                // Idle brings no retry of its own, unlike Failed. The next request starts a new
                // load.
                Enter(LoadState::Idle);
            }
            break;
        case LoadState::Failed:
            if (GetTimeInState() > _AD_RETRY_INTERVAL) InitRewardAD();
            break;
    }
}

void RewardADProxy::OnDestroy() {
    Service().RemoveListener(this);
}

void RewardADProxy::OnVideoReady(const std::string& placement) {
    if (placement != _adUnitId) return;
    Enter(LoadState::Idle);
    if (_needPlayAD) StartCallPlayAD();
}

void RewardADProxy::OnVideoError(const std::string& message) {
    Log::Info("HandleADFailedToLoad");
    Enter(LoadState::Failed);
    // A video that is showing ends its request itself.
    if (_maskID && !Service().IsShowing()) FailRequest("load AD failed : " + message);
}

void RewardADProxy::OnVideoStarted(const std::string& placement) {
    if (placement != _adUnitId) return;
    BgmManager::Instance().Pause();
    Enter(LoadState::Idle);
}

void RewardADProxy::OnVideoFinished(const std::string& placement, VideoResult result) {
    if (placement != _adUnitId) return;
    switch (result) {
        case VideoResult::Skipped:
            Log::Info("Video completed - skip gain no reward");
            CheckCloseAD();
            InitRewardAD();
            break;
        case VideoResult::Finished:
            Log::Info("Video completed - Offer a reward to the player");
            CheckCloseAD();
            // The mask is gone and OnPlayClosed has run before the reward is paid.
            OnPlayADEnd();
            InitRewardAD();
            break;
        case VideoResult::Failed:
            // The state is set before the handlers run, so a request that they open at once starts
            // a load whose Loading state is kept.
            Enter(LoadState::Failed);
            FailRequest("Play AD failed");
            break;
    }
}

bool RewardADProxy::IsReady() const {
    return Service().IsReady(_adUnitId);
}

void RewardADProxy::Enter(LoadState state) {
    _state = state;
    _stateStartTime = TimeUtil::shareRealTimeSincePlay();
}

float RewardADProxy::GetTimeInState() const {
    return TimeUtil::shareRealTimeSincePlay() - _stateStartTime;
}

void RewardADProxy::StartCallPlayAD() {
    Log::Info("IsReady : {}, adUnitId : {}", IsReady() ? "True" : "False", _adUnitId);
    if (!IsReady()) {
        // The video has expired since it was loaded.
        InitRewardAD();
        return;
    }
    // Clearing the flag keeps Update and OnVideoReady from showing the video twice. The mask id
    // stays set, and entering Idle restarts the clock by which Update notices a service that never
    // answers.
    _needPlayAD = false;
    Enter(LoadState::Idle);
    Service().Show(_adUnitId);
}

void RewardADProxy::CheckCloseAD() {
    if (!_maskID) return;
    // The id is emptied before the handlers run, so a second close does nothing and a request
    // opened from OnPlayClosed gets a mask of its own.
    CommonUI::CloseUIMask(*std::exchange(_maskID, std::nullopt));
    BgmManager::Instance().Resume();
    OnPlayClosed();
}

void RewardADProxy::FailRequest(const std::string& reason) {
    // With the flag down, a video that becomes ready later is not shown for a request that was
    // given up.
    _needPlayAD = false;
    CheckCloseAD();
    OnPlayFailed(reason);
}
