#pragma once

/// The game calendar of the current scene.
namespace DateUtils {

/// Seconds of play in a game day.
constexpr float kSecondsPerDay = 60;

/// The match is due, and its fee is not paid.
bool IsMatchTimeOut();
/// Whole game days until the match is decided: negative when it is overdue, and -1 after the last one.
int GetLastDate();

}  // namespace DateUtils
