#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/platform/RewardedVideoService.h"

struct ResourceRequest;
class UIPosterVideo;

/// The video service that the game ships with. It needs no network: every placement plays the circus's own poster.
class PosterVideoService : public RewardedVideoService {
public:
    bool IsSupported() const override { return true; }
    void Initialize(const std::string& gameId, bool testMode, bool loadPerPlacement) override;
    bool IsReady(const std::string& placement) const override;
    void Load(const std::string& placement) override;
    void Show(const std::string& placement) override;
    bool IsShowing() const override { return _state == State::Showing; }
    void Update() override;

private:
    enum class State { Empty, Loading, Ready, Showing };

    void FinishLoad();
    void Finish(VideoResult result);

    State _state = State::Empty;
    std::string _placement;
    std::shared_ptr<const ResourceRequest> _request;
    Ref<UIPosterVideo> _view;
};
