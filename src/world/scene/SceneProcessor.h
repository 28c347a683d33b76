#pragma once

#include "framework/module/Processor.h"

/// Owns the "Scene" record of the save.
class SceneProcessor : public Processor {
protected:
    EventRoutes listenModuleEvents() override;

private:
    void ReadRecord();
    void WriteRecord();
};
