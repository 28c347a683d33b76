/*
 * Registers the processor that lets visitors in and has them removed.
 */
#pragma once

#include "framework/module/Module.h"
#include "world/citizen/CitizenProcessor.h"

/// The visitors.
class CitizenModule : public Module {
protected:
    void listProcessors() override { RegistProcessor<CitizenProcessor>(); }
};
