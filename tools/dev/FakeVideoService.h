#pragma once

#include <optional>
#include <string>

#include "engine/platform/RewardedVideoService.h"

/// A video service with no picture, whose outcomes are set from outside. Each notice takes one frame.
class FakeVideoService : public RewardedVideoService {
public:
    /// A hanging load goes on as soon as it is set to something else.
    enum class Loading { Succeeds, Fails, Hangs };

    bool supported = true;
    Loading loading = Loading::Succeeds;
    /// How a video ends. While there is none, the video keeps playing.
    std::optional<VideoResult> result = VideoResult::Finished;
    int loadCount = 0;
    int showCount = 0;

    /// Forgets the video that is loaded or playing, as a restart does.
    void Reset() { _state = State::Empty; }

    bool IsSupported() const override { return supported; }
    void Initialize(const std::string& /*gameId*/, bool /*testMode*/, bool /*loadPerPlacement*/) override { Reset(); }
    bool IsReady(const std::string& placement) const override;
    void Load(const std::string& placement) override;
    void Show(const std::string& placement) override;
    bool IsShowing() const override { return _state == State::Starting || _state == State::Playing; }
    void Update() override;

private:
    enum class State { Empty, Loading, Ready, Starting, Playing };

    State _state = State::Empty;
    std::string _placement;
};
