/*
 * Registers the processors of the start; Init then asks for the start page, which
 * StartMenuProcessor must already be listening for.
 */
#include "shell/start/StartModule.h"

#include "shell/start/StartEvents.h"
#include "shell/start/StartMenuProcessor.h"
#include "shell/start/StartProcessor.h"

void StartModule::listProcessors() {
    RegistProcessor<StartProcessor>();
    RegistProcessor<StartMenuProcessor>();
}

void StartModule::Init() {
    Dispatch(MEvent_StartEnterMenu{});
}
