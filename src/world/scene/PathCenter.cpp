/*
 * Binds the walking paths of a park from its template and picks one at random from the main,
 * pass-by and exit groups.
 */
#include "world/scene/PathCenter.h"

#include "engine/assets/Fields.h"
#include "shell/boot/RandomUtils.h"

namespace {

Ref<WayPoints> PickOne(const std::vector<Ref<WayPoints>>& paths) {
    // An empty list has no valid index and `at` would throw, which is why Bind reports these three
    // groups when they are empty.
    return paths.at(static_cast<size_t>(RandomUtils::RandomUint(static_cast<int>(paths.size()), 0)));
}

}  // namespace

template class ComponentType<PathCenter>;

void PathCenter::Bind(Fields& fields) {
    BIND_FIELDS(fields, mainPaths, mainPassByPaths, mainExitPaths, exitPath, entryPath, buildingPaths);
    if (mainPaths.empty() || mainPassByPaths.empty() || mainExitPaths.empty()) {
        fields.GetElement().Fail("needs a main path, a pass-by path and an exit path");
    }

    std::vector<Ref<Node>> backPaths;
    fields.Bind("buildingBackPaths", backPaths);
    // The template lists nodes, so each is resolved to its component here. Pushing in order keeps
    // the positions matched to the slots.
    for (const Ref<Node>& node : backPaths) buildingBackPaths.push_back(node->GetComponent<BuildingGoPath>());
}

Ref<WayPoints> PathCenter::GetRandomMainPath() const {
    return PickOne(mainPaths);
}

Ref<WayPoints> PathCenter::GetRandomPassByPath() const {
    return PickOne(mainPassByPaths);
}

Ref<WayPoints> PathCenter::GetRandomExitPath() const {
    return PickOne(mainExitPaths);
}
