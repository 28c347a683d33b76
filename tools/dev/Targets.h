#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

class Scene;

// A target names something on the screen:
//
//     UIHUD                            the topmost visible node with that component
//     UIHUD.btnBook                    its visible descendant of that name; "a/b" is b under a
//     UIBuildingBookCell[2].btnUnlock  in the third visible one, in reading order
//     slot:3, hall                     a place of the park, which the driver first drags into the clear
//     360,640                          that position
//
// Positions and rectangles here are in pixels from the top left.

/// A visible label or control.
struct ScreenItem {
    std::string target;
    std::string text;
    Rect rect;
    bool enabled = true;
    bool isControl = false;
    Ref<Node> node;
};

/// None when the text is not of the form "X,Y".
std::optional<Vec2> ParsePosition(std::string_view text);
/// Empty when no such node is visible. Throws when the text is no target.
Ref<Node> FindTarget(Scene& scene, std::string_view target);
/// The part of the node that is on the screen and not clipped away, though something may cover it. None when the node
/// is not visible. For a node of the world it is a point.
std::optional<Rect> GetVisibleRect(Node& node);
/// What the first visible label on the node or under it shows.
std::optional<std::string> ReadLabel(Node& node);
/// In drawing order.
std::vector<ScreenItem> ListScreen(Scene& scene);
