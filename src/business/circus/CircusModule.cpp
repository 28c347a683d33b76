#include "business/circus/CircusModule.h"

#include "business/circus/CircusFeverProcessor.h"
#include "business/circus/CircusProcessor.h"

void CircusModule::listProcessors() {
    RegistProcessor<CircusProcessor>();
    RegistProcessor<CircusFeverProcessor>();
}
