/*
 * Reports the end of a campaign's run as an event, and writes an end time that has moved back to
 * the scene's record, so that the save and the clock agree.
 */
#include "business/circus/CircusPublicTask.h"

#include <cmath>

#include "business/circus/CircusEvents.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/boot/CommonEventList.h"
#include "shell/config/DevPublicConfig.h"
#include "world/scene/SceneAbstractData.h"

int64_t CircusPublicTask::GetLongest(const DevPublicConfigData& row) {
    return std::llrint(2 * row.duration);
}

void CircusPublicTask::EndNotify() {
    Dispatch(MEvent_CircusPublicEnd{.sceneData = sceneData, .index = publicIndex});
}

void CircusPublicTask::EndMovedNotify() {
    sceneData->publicMap[publicIndex] = endTime;
    CommonEventList::SaveSoon();
}
