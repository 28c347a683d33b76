#pragma once

#include "framework/clock/BaseRealTimeTask.h"

class SceneAbstractData;
struct DevPublicConfigData;

/// One run of a publicity campaign. Its record follows when its end moves.
class CircusPublicTask : public BaseRealTimeTask {
public:
    /// Of a run that a video has doubled.
    static int64_t GetLongest(const DevPublicConfigData& row);

    void EndNotify() override;
    void EndMovedNotify() override;

    SceneAbstractData* sceneData = nullptr;
    int publicIndex = 0;
};
