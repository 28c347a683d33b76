#pragma once

#include <vector>

#include "world/scene/WayPoints.h"

/// The way from the hall to a slot: `<BuildingGoPath points="..." queueEnd="2"/>`. The queue stands between the point
/// of that index and the last one.
class BuildingGoPath : public WayPoints {
public:
    /// The positions from the first point to the tail of the queue.
    const std::vector<Vec3>& GetToQueuePath();
    /// The points in reverse order: all of them, or those from the tail of the queue on.
    std::vector<Ref<Node>> GetBackPath(bool isFullPath) const;

    /// The head of the queue.
    Ref<Node> queueStartTransform;
    /// The tail, where visitors join.
    Ref<Node> queueEndTransform;

protected:
    void Bind(Fields& fields) override;

private:
    std::vector<Vec3> _toQueuePath;
};
