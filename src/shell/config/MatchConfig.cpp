/*
 * Sorts the matches and derives the wait for the first: day 3 gives 3 * 60 = 180 seconds.
 */
#include "shell/config/MatchConfig.h"

namespace {

constexpr float kSecondsPerGameDay = 60;

}  // namespace

void MatchConfig::InitConfig() {
    // Has to come before front(), which needs a record.
    RequireRecords();
    matchList = SortedBy(&MatchConfigData::ID);
    firstGoalDay = static_cast<float>(matchList.front().day) * kSecondsPerGameDay;
}
