/*
 * Turns a row of way points into a walk to the queue and a walk back, split at the authored
 * queueEnd.
 */
#include "world/building/BuildingGoPath.h"

#include <algorithm>

#include "engine/assets/Fields.h"

template class ComponentType<BuildingGoPath>;

void BuildingGoPath::Bind(Fields& fields) {
    WayPoints::Bind(fields);
    const int queueEnd = fields.GetElement().Get<int>("queueEnd");
    if (queueEnd < 0 || queueEnd >= std::ssize(wayPoints)) {
        fields.GetElement().Fail("queueEnd is not one of the points");
    }
    queueEndTransform = wayPoints[static_cast<size_t>(queueEnd)];
    queueStartTransform = wayPoints.back();
}

const std::vector<Vec3>& BuildingGoPath::GetToQueuePath() {
    // Positions are taken on the first call and kept, so points moved later do not change the
    // path.
    if (_toQueuePath.empty()) {
        for (const Ref<Node>& point : wayPoints) {
            _toQueuePath.push_back(point->GetPosition());
            if (point == queueEndTransform) break;
        }
    }
    return _toQueuePath;
}

std::vector<Ref<Node>> BuildingGoPath::GetBackPath(bool isFullPath) const {
    const auto first = wayPoints.rbegin();
    // With points A, B, C, D and queueEnd 1, the way in is A, B; the way back is B, A, or D, C, B,
    // A in full.
    return {isFullPath ? first : std::find(first, wayPoints.rend(), queueEndTransform), wayPoints.rend()};
}
