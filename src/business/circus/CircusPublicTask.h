#pragma once

#include "framework/clock/BaseRealTimeTask.h"

class SceneAbstractData;

/// One run of a publicity campaign.
class CircusPublicTask : public BaseRealTimeTask {
public:
    void EndNotify() override;

    SceneAbstractData* sceneData = nullptr;
    int publicIndex = 0;
};
