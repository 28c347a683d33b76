#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// Gold stars over a row of empty ones: the kit's `starRow`.
class StarRow : public Component {
public:
    void SetStars(int filled);
    /// Also hides the places past `total`.
    void SetStars(int filled, int total);

protected:
    void Bind(Fields& fields) override;

private:
    std::vector<Ref<Node>> _full;
    std::vector<Ref<Node>> _empty;
};
