#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

inline namespace ZellLib {
inline namespace Utils {

/// A reading of a calendar and a clock, in no particular zone.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

/// The two clocks that ignore pauses and slow frames: real time for polls within a run, and the wall clock, in seconds
/// since 2019-01-01 00:00 UTC, for whatever is saved.
namespace TimeUtil {

/// Real seconds since start-up.
float shareRealTimeSincePlay();
int64_t GetCurrentSec2019();
/// A stamp that changes with the UTC date. Only good for comparing with another.
int64_t GetTodaySec2019();
/// "01:02:03" below two days, and from there on the number of days followed by `dayStr`.
std::string FormatCountdownString(int64_t seconds, std::string_view dayStr);

DateTime GetDateBySec2019(int64_t sec);
/// Milliseconds since 1970-01-01 00:00, with no change of zone. Without an argument, of the local time now.
int64_t GetTimestamp();
int64_t GetTimestamp(DateTime time);
DateTime GetDateTime(int64_t timestamp);
/// Seconds since the local time at which 1970 began in UTC, and back.
double ConvertDateTimeInt(DateTime time);
DateTime ConvertIntDateTime(double seconds);

}  // namespace TimeUtil
}  // namespace Utils
}  // namespace ZellLib
