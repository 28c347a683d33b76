/*
 * Runs queued actions in batches of timesPerFrameDo once StartDo was called, with the progress
 * shown in the node's name.
 */
#include "framework/timer/FrameExecuteBehaviour.h"

#include <fmt/core.h>

#include "engine/scene/Node.h"

void FrameExecuteBehaviour::AddCaller(Callback<> action) {
    _actionList.push(std::move(action));
    ++_totalCount;
}

void FrameExecuteBehaviour::Start() {
    GetNode().SetName("FrameExecuteBehaviour start");
    GetNode().KeepAcrossScenes();
}

void FrameExecuteBehaviour::Update() {
    if (!_needStart) return;
    // Worked out before the batch: with 5 actions added and 3 still queued, the name shows 2/5.
    _progress = _totalCount - static_cast<int>(_actionList.size());
    GetNode().SetName(fmt::format("FrameExecuteBehaviour doing ({}/{})", _progress, _totalCount));

    for (int done = 0; done < timesPerFrameDo && !_actionList.empty(); ++done) {
        // Taken off the queue before it runs, so an action that throws is not run again in the
        // next frame.
        const Callback<> action = std::move(_actionList.front());
        _actionList.pop();
        action();
    }
    if (_actionList.empty() && onCompleted) {
        onCompleted();
        onCompleted = nullptr;
        GetNode().Destroy();
    }
}
