#pragma once

#include "engine/core/Object.h"
#include "framework/module/ModuleEvent.h"

class CitizenModel;

/// A tap on the main hall, which brings a burst of visitors.
struct MEvent_CitizenBuildingGen : ModuleEvent {};

/// A visitor finished its exit walk and went back to the pools.
struct MEvent_CitizenRemove : ModuleEvent {
    const Ref<CitizenModel> model;
};
