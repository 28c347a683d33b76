#pragma once

#include "framework/module/Module.h"

/// The way from the start page to the park.
class StartModule : public Module {
protected:
    void listProcessors() override;
    void Init() override;
};
