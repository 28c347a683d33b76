#pragma once

#include "business/date/DateProcessor.h"
#include "framework/module/Module.h"

/// The game calendar and its matches.
class DateModule : public Module {
protected:
    void listProcessors() override { RegistProcessor<DateProcessor>(); }
};
