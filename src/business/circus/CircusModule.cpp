/*
 * Registers the processors among which the park's business is divided; a new processor has to be
 * added to this list to become part of the module.
 */
#include "business/circus/CircusModule.h"

#include "business/circus/CircusDevProcessor.h"
#include "business/circus/CircusFeverProcessor.h"
#include "business/circus/CircusIdleProcessor.h"
#include "business/circus/CircusProcessor.h"
#include "business/circus/CircusPublicProcessor.h"

void CircusModule::listProcessors() {
    RegistProcessor<CircusProcessor>();
    RegistProcessor<CircusFeverProcessor>();
    RegistProcessor<CircusDevProcessor>();
    RegistProcessor<CircusIdleProcessor>();
    RegistProcessor<CircusPublicProcessor>();
}
