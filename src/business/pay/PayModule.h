/*
 * Plugs the shop into the module framework by registering its processor.
 */
#pragma once

#include "business/pay/PayProcessor.h"
#include "framework/module/Module.h"

/// The diamond shop.
class PayModule : public Module {
protected:
    void listProcessors() override { RegistProcessor<PayProcessor>(); }
};
