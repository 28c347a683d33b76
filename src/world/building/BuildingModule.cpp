/*
 * Lists the processors that make up this module, from taps and money to selection, upgrade and
 * progress.
 */
#include "world/building/BuildingModule.h"

#include "world/building/BuildingMoneyProcessor.h"
#include "world/building/BuildingProcessor.h"
#include "world/building/BuildingProgressProcessor.h"
#include "world/building/BuildingSlotProcessor.h"
#include "world/building/BuildingUIClickProcessor.h"
#include "world/building/book/BuildingUIBookProcessor.h"
#include "world/building/select/BuildingUISelectProcessor.h"
#include "world/building/upgrade/BuildingUpgradeProcessor.h"

// Only the type is given for each one. The money, tap and progress processors name the events they
// handle in their own listenModuleEvents.
void BuildingModule::listProcessors() {
    RegistProcessor<BuildingProcessor>();
    RegistProcessor<BuildingSlotProcessor>();
    RegistProcessor<BuildingUIClickProcessor>();
    RegistProcessor<BuildingUIBookProcessor>();
    RegistProcessor<BuildingUISelectProcessor>();
    RegistProcessor<BuildingMoneyProcessor>();
    RegistProcessor<BuildingUpgradeProcessor>();
    RegistProcessor<BuildingProgressProcessor>();
}
