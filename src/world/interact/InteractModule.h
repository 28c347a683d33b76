#pragma once

#include "framework/module/Module.h"
#include "world/interact/InteractProcessor.h"
#include "world/interact/InteractSchedulers.h"

/// Short events in the park that reward a player who is watching.
class InteractModule : public Module {
protected:
    void listProcessors() override {
        RegistProcessor<InteractProcessor>();
        RegistProcessor<InteractSalesmanProcessor>();
        RegistProcessor<InteractWishProcessor>();
        RegistProcessor<InteractFloatCashProcessor>();
    }
};
