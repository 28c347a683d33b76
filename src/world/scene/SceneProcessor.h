#pragma once

#include "framework/module/Processor.h"

/// Owns the "Scene" record of the save, loads the park, brings the game up in it, and turns taps into scene events.
class SceneProcessor : public Processor {
protected:
    EventRoutes listenModuleEvents() override;

private:
    void ReadRecord();
    void WriteRecord();
    void LoadPark();
    void StartControl();
};
