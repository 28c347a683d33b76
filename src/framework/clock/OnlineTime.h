#pragma once

#include <array>
#include <functional>
#include <string>

/// Play time as a date in a calendar of twelve 30-day months, which starts on day 1.
namespace OnlineTime {

/// Years, months and days.
std::array<int, 3> GetOnlineYMD(float seconds);
/// The date without its leading zero parts. `translate` gives a text in the player's language.
std::string GetFormatDayStr(float seconds, const std::function<std::string(const std::string&)>& translate);

}  // namespace OnlineTime
