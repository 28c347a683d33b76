#pragma once

/// The game calendar of the current scene.
namespace DateUtils {

/// The match is due, and its fee is not paid.
bool IsMatchTimeOut();

}  // namespace DateUtils
