#pragma once

#include <queue>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

/// Spreads a queue of actions over frames. After the last one it calls `onCompleted` and destroys its node.
class FrameExecuteBehaviour : public Component {
public:
    void AddCaller(Callback<> action);
    void StartDo() { _needStart = true; }

    /// The actions that had run when this frame began.
    int progress() const { return _progress; }
    int totalCount() const { return _totalCount; }

    Callback<> onCompleted;
    int timesPerFrameDo = 1;

protected:
    void Start() override;
    void Update() override;

private:
    std::queue<Callback<>> _actionList;
    int _progress = 0;
    int _totalCount = 0;
    bool _needStart = false;
};
