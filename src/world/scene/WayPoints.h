#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// A way to walk: `<WayPoints points="0 0 0, 10 0 0"/>`, in the space of its node.
class WayPoints : public Component {
public:
    /// The world positions of the points. They never move, so this is worked out once.
    const std::vector<Vec3>& GetPosList();

    /// In walking order.
    std::vector<Ref<Node>> wayPoints;

protected:
    void Bind(Fields& fields) override;

private:
    std::vector<Vec3> _posList;
};
