#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"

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

}  // namespace DisplayUtils

}  // namespace Utils
}  // namespace ZellLib
