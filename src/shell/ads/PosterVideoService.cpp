/*
 * Plays a template from the game's own resources where a network service would play a video. One
 * state variable takes a single placement from empty through loading and ready to showing, and
 * back to empty at the end. Update moves it on by polling: a finished load becomes a ready or an
 * error notice, and the poster's result becomes the finished notice.
 */
#include "shell/ads/PosterVideoService.h"

#include "engine/assets/Template.h"
#include "shell/ads/UIPosterVideo.h"
#include "shell/config/LocalizationConfig.h"
#include "shell/ui/LayerManager.h"

namespace {

constexpr auto kPosterPath = "UI/ads/PosterVideo";

}  // namespace

void PosterVideoService::Initialize(const std::string& /*gameId*/, bool /*testMode*/, bool /*loadPerPlacement*/) {
    _state = State::Empty;
}

bool PosterVideoService::IsReady(const std::string& placement) const {
    // A load of another placement replaces the one held here, so the earlier one stops being
    // ready.
    return _state == State::Ready && placement == _placement;
}

void PosterVideoService::Load(const std::string& placement) {
    // A load during a show would overwrite the placement that Finish still has to report.
    if (IsShowing()) return;
    _state = State::Loading;
    _placement = placement;
    _request = Resources::LoadAsync<Template>(kPosterPath);
}

void PosterVideoService::Show(const std::string& placement) {
    if (!IsReady(placement)) {
        NotifyFinished(placement, VideoResult::Failed);
        return;
    }
    // Should the poster turn out broken, the next update finds no view and reports the failure.
    _state = State::Showing;
    _view = Instantiate<UIPosterVideo>(kPosterPath);
    LocalizationConfig::Instance().ReplaceUIString(&_view->GetNode());
    LayerManager::uiContainer().AddLoading(_view->GetNode());
    NotifyStarted(placement);
}

void PosterVideoService::Update() {
    if (_state == State::Loading && _request->isDone) {
        FinishLoad();
    } else if (IsShowing()) {
        if (const auto result = _view ? _view->GetResult() : VideoResult::Failed) Finish(*result);
    }
}

void PosterVideoService::FinishLoad() {
    if (_request->resource) {
        _state = State::Ready;
        NotifyReady(_placement);
    } else {
        _state = State::Empty;
        NotifyError("the poster is missing");
    }
}

void PosterVideoService::Finish(VideoResult result) {
    // The state leaves Showing before the listeners hear of the end, because Load ignores a call
    // made while a video is showing, and RewardADProxy loads the next video from its handler.
    _state = State::Empty;
    if (_view) LayerManager::uiContainer().RemoveLoading(_view->GetNode());
    NotifyFinished(_placement, result);
}
