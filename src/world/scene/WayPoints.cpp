/*
 * Turns the "points" attribute into child nodes and caches their world positions on first request.
 */
#include "world/scene/WayPoints.h"

#include "engine/assets/Fields.h"

template class ComponentType<WayPoints>;

void WayPoints::Bind(Fields& fields) {
    for (const Vec3 position : fields.GetElement().Get<std::vector<Vec3>>("points")) {
        wayPoints.emplace_back(Node::Create("point", &GetNode()))->SetLocalPosition(position);
    }
    if (wayPoints.empty()) fields.GetElement().Fail("needs at least one point");
}

const std::vector<Vec3>& WayPoints::GetPosList() {
    // An empty cache means not yet computed, since Bind reports a list without points.
    if (_posList.empty()) {
        for (const Ref<Node>& point : wayPoints) _posList.push_back(point->GetPosition());
    }
    return _posList;
}
