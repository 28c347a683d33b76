#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

class Dice;
class Driver;
class Node;

/// A spot at which a finger gets through to a control.
struct Reach {
    /// Its view's template and its node, as in "UISetting/btnClose".
    std::string name;
    /// In pixels from the top left.
    Vec2 position{0};
};

/// Tries a random spot of each visible control that is `wanted`, in a random order, until one is not covered.
std::optional<Reach> FindReach(Driver& game, Dice& dice, const std::function<bool(const Node&)>& wanted = {});
