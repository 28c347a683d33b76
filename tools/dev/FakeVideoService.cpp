/*
 * Takes one video at a time from loading to its end, with each Update making at most one move.
 */
#include "dev/FakeVideoService.h"

bool FakeVideoService::IsReady(const std::string& placement) const {
    return _state == State::Ready && placement == _placement;
}

void FakeVideoService::Load(const std::string& placement) {
    ++loadCount;
    // The call is counted, but the video being shown keeps its placement and state.
    if (IsShowing()) return;
    _placement = placement;
    _state = State::Loading;
}

void FakeVideoService::Show(const std::string& placement) {
    ++showCount;
    if (IsReady(placement)) {
        _state = State::Starting;
    } else {
        // Reported at once and without a change of state, so a video that is ready for another
        // placement stays ready.
        NotifyFinished(placement, VideoResult::Failed);
    }
}

void FakeVideoService::Update() {
    if (_state == State::Loading && loading == Loading::Succeeds) {
        // The state changes before the notice, so what a listener starts from within it is not
        // overwritten.
        _state = State::Ready;
        NotifyReady(_placement);
    } else if (_state == State::Loading && loading == Loading::Fails) {
        _state = State::Empty;
        NotifyError("no video to show");
    } else if (_state == State::Starting) {
        _state = State::Playing;
        NotifyStarted(_placement);
    } else if (_state == State::Playing && result) {
        _state = State::Empty;
        NotifyFinished(_placement, *result);
    }
}
