#pragma once

#include <string>

#include "framework/clock/BaseRealTimeTask.h"

class SceneAbstractData;

/// The running development of one branch.
class CircusDevTask : public BaseRealTimeTask {
public:
    void EndNotify() override;

    SceneAbstractData* sceneData = nullptr;
    std::string devType;
};

/// Ends as a `CircusDevTask` does, but is a kind of its own to the task manager. The game makes none.
class CircleDevTask : public BaseRealTimeTask {
public:
    void EndNotify() override;

    SceneAbstractData* sceneData = nullptr;
    std::string devType;
};
