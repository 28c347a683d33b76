/*
 * Brings the tutorial into the module system by registering its one processor.
 */
#pragma once

#include "framework/module/Module.h"
#include "progression/guide/GuideProcessor.h"

/// The tutorial.
class GuideModule : public Module {
protected:
    void listProcessors() override { RegistProcessor<GuideProcessor>(); }
};
