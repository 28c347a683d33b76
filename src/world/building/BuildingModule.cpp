#include "world/building/BuildingModule.h"

#include "world/building/BuildingMoneyProcessor.h"
#include "world/building/BuildingProcessor.h"

void BuildingModule::listProcessors() {
    RegistProcessor<BuildingProcessor>();
    RegistProcessor<BuildingMoneyProcessor>();
}
