#pragma once

#include "business/cash/CashExchangeProcessor.h"
#include "business/cash/CashProcessor.h"
#include "framework/module/Module.h"

/// The cash feature. While its switch is off, nothing leads to it.
class CashModule : public Module {
protected:
    void listProcessors() override {
        RegistProcessor<CashProcessor>();
        RegistProcessor<CashExchangeProcessor>();
    }
};
