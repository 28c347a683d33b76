#include "business/circus/CircusDevTask.h"

#include "business/circus/CircusEvents.h"
#include "framework/module/ModuleEventManager.h"

void CircusDevTask::EndNotify() {
    Dispatch(MEvent_CircusDevUp{.sceneData = sceneData, .devType = devType});
}

void CircleDevTask::EndNotify() {
    Dispatch(MEvent_CircusDevUp{.sceneData = sceneData, .devType = devType});
}
