#pragma once

struct MatchConfigData;

/// The game calendar of the current scene.
namespace DateUtils {

/// Seconds of play in a game day.
constexpr float kSecondsPerDay = 60;
/// A scene's `nextMatchTime` after the last match, and its `matchReward` while none waits.
constexpr int kNoMatch = -1;
/// The values of its `matchStatus`.
constexpr int kFeeUnpaid = 0;
constexpr int kFeePaid = 1;

bool HasMatchAhead();
bool IsFeePaid();
bool IsMatchDue();
/// The match is due, and its fee is not paid.
bool IsMatchTimeOut();
/// Whole game days until the match is decided: negative when it is overdue, and -1 after the last one.
int GetLastDate();

bool HasReward();
/// The match whose reward is waiting. Null when none is, or the table has lost it.
const MatchConfigData* GetRewardMatch();

}  // namespace DateUtils
