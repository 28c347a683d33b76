/*
 * Looks up two components by node name when the load event arrives and keeps them in one AppLocal
 * slot until the unload event empties it. The static getters read that slot, so a caller outside
 * this span gets an empty reference.
 */
#include "world/scene/SceneCenterProcessor.h"

#include "engine/Application.h"
#include "engine/scene/Scene.h"
#include "world/building/BuildingCenter.h"
#include "world/scene/PathCenter.h"
#include "world/scene/SceneEvents.h"

namespace {

struct Centers {
    Ref<PathCenter> path;
    Ref<BuildingCenter> buildingCenter;
};

template <typename T>
Ref<T> FindInScene(std::string_view name) {
    const Ref<Node> node = Scene::Current().GetTop().Find(name);
    // A scene without the named node yields null here, so that centre just stays empty.
    return node ? node->GetComponent<T>() : nullptr;
}

void FindCenters() {
    AppLocal<Centers>() = {FindInScene<PathCenter>("PathCenter"), FindInScene<BuildingCenter>("BuildingCenter")};
}

}  // namespace

Ref<PathCenter> SceneCenterProcessor::path() {
    return AppLocal<Centers>().path;
}

Ref<BuildingCenter> SceneCenterProcessor::buildingCenter() {
    return AppLocal<Centers>().buildingCenter;
}

EventRoutes SceneCenterProcessor::listenModuleEvents() {
    return {
        On<MEvent_SceneLoadCenter>(FindCenters),
        On<MEvent_SceneUnload>([] { AppLocal<Centers>() = {}; }),
    };
}
