#pragma once

#include "framework/module/Module.h"

/// The attractions and their slots.
class BuildingModule : public Module {
protected:
    void listProcessors() override;
};
