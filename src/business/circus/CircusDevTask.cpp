#include "business/circus/CircusDevTask.h"

#include <cmath>

#include "business/circus/CircusEvents.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/boot/CommonEventList.h"
#include "shell/config/DevConfig.h"
#include "world/scene/SceneAbstractData.h"

int64_t CircusDevTask::GetLongest(const DevConfigData& row) {
    return std::llrint(row.costTime);
}

void CircusDevTask::EndNotify() {
    Dispatch(MEvent_CircusDevUp{.sceneData = sceneData, .devType = devType});
}

void CircusDevTask::EndMovedNotify() {
    sceneData->devUpTime[devType] = static_cast<double>(endTime);
    CommonEventList::SaveSoon();
}

void CircleDevTask::EndNotify() {
    Dispatch(MEvent_CircusDevUp{.sceneData = sceneData, .devType = devType});
}
