#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"

class Button;
class Node;

inline namespace ZellLib {
inline namespace Utils {
namespace DisplayUtils {

/// An amount as the player reads it: 1234 is "1.2K". Below 1000 nothing is rounded.
std::string ToSIPrefix(double value, std::string_view unit = "");

/// The child of that name or at that relative path, or else the first one found depth first.
Ref<Node> GetChildByName(const Node& parent, std::string_view name);
/// The node at a relative path such as "a/b", where each name is a direct child of the one before.
Ref<Node> GetChildAtPath(const Node& parent, std::string_view path);

/// Sets the button's descendant "Text", if it has one.
void SetButtonText(const Button& button, std::string_view content);
/// False when there is no such button under `parent`.
bool AddClickEvent(const Ref<Node>& parent, std::string_view btnName, Callback<> action);

}  // namespace DisplayUtils

}  // namespace Utils
}  // namespace ZellLib
