#pragma once

#include "engine/core/Object.h"

class BaseInteract;

/// Makes interactions, each on a new root node. Those with a place in the park come from the current scene's templates.
namespace InteractFactory {

/// Empty for an unknown type.
Ref<BaseInteract> CreateInteract(int interactType);

}  // namespace InteractFactory
