#pragma once

#include "framework/module/Processor.h"

class BuildingCenter;
class PathCenter;

/// Publishes the two objects of the loaded park that tell everything else where things are.
class SceneCenterProcessor : public Processor {
public:
    /// Both are empty until the park has loaded.
    static Ref<PathCenter> path();
    static Ref<BuildingCenter> buildingCenter();

protected:
    EventRoutes listenModuleEvents() override;
};
