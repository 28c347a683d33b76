#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/platform/RewardedVideoService.h"
#include "engine/scene/Component.h"

/// Drives one placement of the video service: keeps a video loaded, and sees each request through to its end under
/// the loading mask.
class RewardADProxy : public Component, private RewardedVideoListener {
public:
    /// Loads a video, unless one is ready.
    void InitRewardAD();
    /// Opens a request: the video is shown as soon as it is ready.
    void SetPlayADDirty();

    const std::string& adUnit() const { return _adUnitId; }
    void SetAdUnit(const std::string& placement);

    /// A video was watched to the end.
    Callback<> OnPlayADEnd;
    /// A request has ended, in whatever way.
    Callback<> OnPlayClosed;
    /// A request has failed, for the given reason.
    Callback<const std::string&> OnPlayFailed;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class LoadState { Idle, Loading, Failed };

    void OnVideoReady(const std::string& placement) override;
    void OnVideoError(const std::string& message) override;
    void OnVideoStarted(const std::string& placement) override;
    void OnVideoFinished(const std::string& placement, VideoResult result) override;

    bool IsReady() const;
    void Enter(LoadState state);
    float GetTimeInState() const;
    void StartCallPlayAD();
    void CheckCloseAD();
    void FailRequest(const std::string& reason);

    std::string _adUnitId = "RewardedvideoT1";
    LoadState _state = LoadState::Idle;
    /// Shared real time.
    float _stateStartTime = 0;
    /// A request waits for its video to be shown.
    bool _needPlayAD = false;
    /// Set while a request is open.
    std::optional<int> _maskID;
};
