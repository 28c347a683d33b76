#pragma once

#include <vector>

#include "world/building/BuildingGoPath.h"
#include "world/scene/WayPoints.h"

/// All the ways that visitors walk in a park.
class PathCenter : public Component {
public:
    Ref<WayPoints> GetRandomMainPath() const;
    Ref<WayPoints> GetRandomPassByPath() const;
    Ref<WayPoints> GetRandomExitPath() const;

    /// From outside the park to the hall.
    std::vector<Ref<WayPoints>> mainPaths;
    /// For those who only pass by.
    std::vector<Ref<WayPoints>> mainPassByPaths;
    /// Out of the park, from the end of `exitPath`.
    std::vector<Ref<WayPoints>> mainExitPaths;
    /// The start of every way out of the hall.
    Ref<WayPoints> exitPath;
    /// From the end of a main path into the hall.
    Ref<WayPoints> entryPath;
    /// By slot: from the hall to the queue.
    std::vector<Ref<BuildingGoPath>> buildingPaths;
    /// By slot: a way back of its own, which is walked from its last point to its first. A slot that has none, or an
    /// empty entry, is left by the way in.
    std::vector<Ref<BuildingGoPath>> buildingBackPaths;

protected:
    void Bind(Fields& fields) override;
};
