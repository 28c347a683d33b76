#include "business/circus/CircusPublicTask.h"

#include "business/circus/CircusEvents.h"
#include "framework/module/ModuleEventManager.h"

void CircusPublicTask::EndNotify() {
    Dispatch(MEvent_CircusPublicEnd{.sceneData = sceneData, .index = publicIndex});
}
