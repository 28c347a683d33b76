#pragma once

#include "framework/module/Module.h"

/// The business of the park: tips, fevers, development, publicity and idle income.
class CircusModule : public Module {
protected:
    void listProcessors() override;
};
