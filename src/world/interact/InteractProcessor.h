#pragma once

#include <vector>

#include "framework/module/Processor.h"
#include "world/interact/InteractEvents.h"

class BaseInteract;

/// Creates interactions on request, and destroys them when they end.
class InteractProcessor : public Processor {
protected:
    EventRoutes listenModuleEvents() override;

private:
    void StartInteract(const MEvent_InteractStart& event);
    void EndInteract(const MEvent_InteractEnd& event);
    void EndAll();

    std::vector<Ref<BaseInteract>> _interactList;
};
