/*
 * Reads the engine's clocks and converts between Unix time, seconds since 2019 and zoneless
 * calendar readings. ToLocal supplies the zone offset wherever local time is involved, and Round
 * turns fractional results into whole units.
 */
#include "framework/clock/TimeUtil.h"

#include <fmt/core.h>

#include <cmath>
#include <ctime>

#include "engine/core/Time.h"

namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
constexpr int64_t kUnixTimeOf2019 = 1546300800;

/// The local time of a moment, in seconds since 1970-01-01 00:00.
double ToLocal(double unixTime) {
    // The whole second serves only to look up the offset. The result keeps the fraction of
    // `unixTime`.
    const auto moment = static_cast<std::time_t>(unixTime);
    std::tm local{};
    localtime_r(&moment, &local);
    return unixTime + static_cast<double>(local.tm_gmtoff);
}

/// Halves go to the even neighbour.
int64_t Round(double value) {
    return std::llrint(value);
}

}  // namespace

float TimeUtil::shareRealTimeSincePlay() {
    // A float grows coarser as the run goes on: past 131072 seconds it moves in steps of 1/64
    // second.
    return static_cast<float>(Time::RealtimeSinceStartup());
}

int64_t TimeUtil::GetCurrentSec2019() {
    return Round(Time::UnixNow() - kUnixTimeOf2019);
}

int64_t TimeUtil::GetTodaySec2019() {
    const double utcMidnight = std::floor(Time::UnixNow() / kDay) * kDay;
    return Round(ToLocal(utcMidnight) - kUnixTimeOf2019);
}

// Hours run past 24 below the two-day limit: 90061 gives "25:01:01". From 172800 on only whole
// days are shown, rounded down.
std::string TimeUtil::FormatCountdownString(int64_t seconds, std::string_view dayStr) {
    if (seconds <= 0) return "00:00:00";
    if (seconds >= 2 * kDay) return fmt::format("{}{}", seconds / kDay, dayStr);
    return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

DateTime TimeUtil::GetDateBySec2019(int64_t sec) {
    return DateTime(std::chrono::seconds(kUnixTimeOf2019 + sec));
}

int64_t TimeUtil::GetTimestamp() {
    return Round(ToLocal(Time::UnixNow()) * 1000);
}

int64_t TimeUtil::GetTimestamp(DateTime time) {
    return time.time_since_epoch().count();
}

DateTime TimeUtil::GetDateTime(int64_t timestamp) {
    return DateTime(std::chrono::milliseconds(timestamp));
}

double TimeUtil::ConvertDateTimeInt(DateTime time) {
    // ToLocal(0) is the zone's offset in 1970, not today's. At UTC+8 it is 28800, so a reading of
    // 1970-01-01 08:00 gives 0. ConvertIntDateTime must add the same offset to be the inverse.
    return static_cast<double>(GetTimestamp(time)) / 1000 - ToLocal(0);
}

DateTime TimeUtil::ConvertIntDateTime(double seconds) {
    return GetDateTime(Round((ToLocal(0) + seconds) * 1000));
}
