/*
 * Owns the running interactions, from the start event until their end event or the unloading of
 * the scene. Each one is parented under the processor's node and held in a list, and is disposed
 * before its node is destroyed.
 */
#include "world/interact/InteractProcessor.h"

#include "world/interact/BaseInteract.h"
#include "world/interact/InteractFactory.h"
#include "world/scene/SceneEvents.h"

namespace {

void Retire(BaseInteract& interact) {
    interact.Dispose();
    interact.GetNode().Destroy();
}

}  // namespace

EventRoutes InteractProcessor::listenModuleEvents() {
    return {
        On<MEvent_SceneUnload>(&InteractProcessor::EndAll),
        On(&InteractProcessor::StartInteract),
        On(&InteractProcessor::EndInteract),
    };
}

void InteractProcessor::StartInteract(const MEvent_InteractStart& event) {
    const Ref<BaseInteract> interact = InteractFactory::CreateInteract(event.interactType);
    if (!interact) return;
    interact->GetNode().SetParent(&GetNode());
    _interactList.push_back(interact);
}

// Matching goes by type, so one event ends every listed interaction of that type. For one that
// called End itself, this repeats Dispose, which must therefore bear a second call.
void InteractProcessor::EndInteract(const MEvent_InteractEnd& event) {
    const auto hasEnded = [&](const Ref<BaseInteract>& interact) {
        return interact->interactType == event.interactType;
    };
    for (const Ref<BaseInteract>& interact : _interactList) {
        if (hasEnded(interact)) Retire(*interact);
    }
    std::erase_if(_interactList, hasEnded);
}

void InteractProcessor::EndAll() {
    for (const Ref<BaseInteract>& interact : _interactList) Retire(*interact);
    _interactList.clear();
}
