#pragma once

#include <map>

#include "framework/module/Processor.h"

struct MEvent_BuildingClicked;

/// Turns a tap on an attraction that is playing a show into a tip.
class CircusProcessor : public Processor {
protected:
    EventRoutes listenModuleEvents() override;

private:
    void CollectTip(const MEvent_BuildingClicked& event);

    /// By slot: the real time of its last tapped tip.
    std::map<int, float> _clickTimeMap;
};
