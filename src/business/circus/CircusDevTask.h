#pragma once

#include <string>

#include "framework/clock/BaseRealTimeTask.h"

class SceneAbstractData;
struct DevConfigData;

/// The running development of one branch. Its record follows when its end moves.
class CircusDevTask : public BaseRealTimeTask {
public:
    /// Of a development from the row's level.
    static int64_t GetLongest(const DevConfigData& row);

    void EndNotify() override;
    void EndMovedNotify() override;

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
