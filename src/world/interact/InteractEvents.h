#pragma once

#include <any>
#include <vector>

#include "framework/module/ModuleEvent.h"

/// Asks to create a park interaction.
struct MEvent_InteractStart : ModuleEvent {
    /// One of `InteractType`.
    int interactType = 0;
    std::vector<std::any> argments;
};

/// A park interaction finished.
struct MEvent_InteractEnd : ModuleEvent {
    /// One of `InteractType`.
    int interactType = 0;
};
