/*
 * Turns a span of play time into calendar parts and prints them with a pattern that depends on the
 * largest part that is not zero.
 */
#include "framework/clock/OnlineTime.h"

#include <fmt/core.h>

#include <cmath>

namespace {

constexpr float kSecondsPerDay = 86400;
constexpr float kDaysPerMonth = 30;
constexpr float kMonthsPerYear = 12;

}  // namespace

// The added 1 makes the first day day 1. For 3024000 seconds, which is 35 days, days is 36 and
// months is 1, so the result is {0, 1, 6}.
std::array<int, 3> OnlineTime::GetOnlineYMD(float seconds) {
    const float days = seconds / kSecondsPerDay + 1;
    const float months = std::floor(days / kDaysPerMonth);
    const float years = std::floor(months / kMonthsPerYear);
    return {static_cast<int>(years), static_cast<int>(months - years * kMonthsPerYear),
            static_cast<int>(days - months * kDaysPerMonth)};
}

std::string OnlineTime::GetFormatDayStr(float seconds,
                                        const std::function<std::string(const std::string&)>& translate) {
    const auto [years, months, days] = GetOnlineYMD(seconds);
    const char* pattern = "{0}天";
    if (months > 0) pattern = "{1}月{0}日";
    if (years > 0) pattern = "{2}年{1}月{0}日";
    // The arguments are numbered, so a translation may reorder them, and a short pattern simply
    // leaves the later ones unused.
    return fmt::format(fmt::runtime(translate(pattern)), days, months, years);
}
