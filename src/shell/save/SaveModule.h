/*
 * Hands the save's processor to the module system when processors are listed.
 */
#pragma once

#include "framework/module/Module.h"
#include "shell/save/SaveProcessor.h"

class SaveModule : public Module {
protected:
    void listProcessors() override { RegistProcessor<SaveProcessor>(); }
};
