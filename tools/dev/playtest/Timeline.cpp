/*
 * Records how a played game progresses: when milestones are first reached, how long the player
 * waits or saves, and how idle income compares with takings. Observe is called with the play time
 * and compares the park, Takings and PlayerData with what it saw last, so its precision is the gap
 * between two calls. Milestones and income periods go out through the report callback as they
 * occur, and Summarize gathers the totals at any point. Observe throws when the diamonds shrink or
 * the money has had a fraction.
 */
#include "dev/playtest/Timeline.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "business/circus/CircusUtils.h"
#include "business/date/DateUtils.h"
#include "dev/TutorialFollower.h"
#include "dev/playtest/Offers.h"
#include "dev/playtest/Takings.h"
#include "shell/config/BuildingConfig.h"
#include "shell/config/BuildingStarConfig.h"
#include "shell/config/ParkLevelConfig.h"
#include "shell/player/PlayerData.h"
#include "world/building/BuildingUtils.h"
#include "world/building/upgrade/LevelLadder.h"
#include "world/building/upgrade/StarResearch.h"
#include "world/scene/SceneData.h"

namespace {

constexpr double kMinute = 60;
constexpr double kIncomePeriod = 5 * kMinute;
// Upper limits on when a stretch starts. Stretches pairs them by position with its longest times,
// so the order is shared.
constexpr std::pair<const char*, double> kSpans[] = {
    {"10min", 10 * kMinute}, {"1h", 60 * kMinute}, {"all", std::numeric_limits<double>::infinity()}};

// A missing value becomes a JSON null, so its key still shows up in the summary.
nlohmann::ordered_json OrNull(std::optional<long> value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json();
}

/// Its price, and that of its levels and stars so far.
double GetInvestment(const BuildingAbstractData& type) {
    // A ladder that starts at level 0 gives the cost of all levels up to the present one in a
    // single sum.
    double total = type.GetCfg()->unlockCost + LevelLadder(type.index, 0).GetCost(type.level);
    const auto& stars = BuildingStarConfig::Instance().GetBuildingCfgs(type.index);
    // Research under way adds one, as its star is already paid for: star 2 with research running
    // sums stars 1, 2 and 3.
    for (int star = 1; star <= type.star + StarResearch::IsRunning(type); ++star) total += stars.at(star).cost;
    return total;
}

}  // namespace

// Measures the time between moments at which `isOver` holds. Over at 10, not at 12 or 40, and over
// again at 50 makes a stretch of 40 s, counted from 10.
void Timeline::Stretches::Observe(double now, bool isOver) {
    // Two such moments in a row have no stretch between them, so the gap must not be counted.
    if (std::exchange(_wasOver, isOver) && isOver) _start = now;
    // A stretch counts in full for every span in which it starts.
    for (size_t span = 0; span < _longest.size(); ++span) {
        // Measured while the stretch still runs, so an unfinished one counts too. One from 590 to
        // 700 adds 110 s to the 10-minute span, but one that starts at 600 does not.
        if (_start < kSpans[span].second) _longest[span] = std::max(_longest[span], now - _start);
    }
    if (isOver) _start = now;
}

nlohmann::ordered_json Timeline::Stretches::Summarize() const {
    nlohmann::ordered_json result;
    for (size_t span = 0; span < _longest.size(); ++span) result[kSpans[span].first] = std::lround(_longest[span]);
    return result;
}

Timeline::Timeline(Driver& game, const Takings& takings, Report report)
    : _game(game), _takings(takings), _report(std::move(report)) {}

void Timeline::Observe(double now) {
    SceneAbstractData& park = SceneData::Current();
    // Moves `_now` on first, because Mark and ObserveIncome read it below.
    const double elapsed = now - std::exchange(_now, now);
    // The field called gold holds what is checked here as diamonds. They may grow but not shrink
    // between two calls.
    if (PlayerData::Instance().gold < _diamonds) throw std::runtime_error("diamonds were spent or lost");
    if (_takings.HasSeenFraction()) throw std::runtime_error("the money is not a whole number");
    _diamonds = PlayerData::Instance().gold;

    // Must be compared before the next line overwrites the old figure.
    const bool hasSpent = _takings.GetSpending() > _spending;
    _spending = _takings.GetSpending();
    _savings.Observe(now, hasSpent);
    _waits.Observe(now, HasAnythingToBuyStartOrClaim(park));
    // The whole gap since the last call counts as overdue, even if the contest's time ran out
    // within it.
    if (DateUtils::IsMatchTimeOut()) _secondsOverdue += elapsed;
    ObserveIncome(park, elapsed);
    MarkAttractions(park);
    MarkMilestones(park);
}

nlohmann::ordered_json Timeline::Summarize() const {
    auto parkLevels = nlohmann::ordered_json::array();
    // The number of levels is known only after the first Observe. Levels not yet reached are
    // listed as null.
    for (int level = 1; level <= _parkLevels; ++level)
        parkLevels.push_back(GetTime(fmt::format("park level {}", level)));
    return {{"finished", IsFinished()},
            {"seconds", std::lround(_now)},
            {"first_attraction", GetTime("first attraction")},
            {"first_income", GetTime("first income")},
            {"first_fever", GetTime("first fever")},
            {"tutorial_done", GetTime("tutorial done")},
            {"park_levels", parkLevels},
            {"longest_wait", _waits.Summarize()},
            {"longest_saving", _savings.Summarize()},
            {"idle_percent", {{"lowest", OrNull(_lowestIdlePercent)}, {"highest", OrNull(_highestIdlePercent)}}},
            {"contest_overdue", std::lround(_secondsOverdue)}};
}

void Timeline::Mark(const std::string& milestone, bool isReached) {
    // Emplace keeps the first time and refuses a second, so a milestone is reported once however
    // often it is marked.
    if (!isReached || !_times.emplace(milestone, _now).second) return;
    _report({{"seconds", std::lround(_now)}, {"milestone", milestone}});
}

void Timeline::MarkMilestones(SceneAbstractData& park) {
    Mark("first attraction", std::ranges::any_of(park.slotDatas, &SlotAbstractData::HasBuilding));
    Mark("first income", park.historyPeople() > 0);
    Mark("first fever", PlayerData::Instance().feverTimes() > 0);
    // Checked beforehand so that no follower is built once the tutorial is known to be done.
    if (!_times.contains("tutorial done")) Mark("tutorial done", TutorialFollower(_game).IsFinished());
    // Only the present count is marked: a jump from 3 to 5 between two calls leaves out slot 4.
    // The park levels below are looped over and have no such gap.
    Mark(fmt::format("slot {}", park.GetSlotUnlockCount()));

    _parkLevels = static_cast<int>(ParkLevelConfig::Instance().GetSceneCfgs(park.sceneName).size());
    for (int level = 1; level <= park.level; ++level) Mark(fmt::format("park level {}", level));
    const bool isChampion = park.nextMatchTime == -1;
    // The index does not move past the last contest, so the champion's final win is added: index 4
    // with nextMatchTime at -1 makes 5.
    const int contestsWon = park.matchIndex + isChampion;
    Mark(fmt::format("contest {} won", contestsWon), contestsWon > 0);

    const bool ownsAll = std::ranges::none_of(park.slotDatas, &SlotAbstractData::isLock) &&
                         std::ranges::all_of(park.buildingDatas, &BuildingAbstractData::isUnlock);
    // An uncollected contest prize holds this back even when everything else is done.
    Mark("finished", ownsAll && park.level == _parkLevels && isChampion && park.matchReward == -1);
}

void Timeline::MarkAttractions(const SceneAbstractData& park) {
    const auto getPrice = [](const BuildingAbstractData& type) {
        // Multiplying by the flag makes a locked type count as 0, so it cannot outrank an open one
        // with a price above that.
        return type.isUnlock * BuildingUtils::GetGamePrice(type);
    };
    const BuildingAbstractData& leader = *std::ranges::max_element(park.buildingDatas, {}, getPrice);
    for (const BuildingAbstractData& type : park.buildingDatas) {
        if (!type.isUnlock) continue;
        const std::string& name = type.GetCfg()->resName;
        // Both marks come after the purchase was marked, so nothing is left to record and the sums
        // below are spared.
        if (_times.contains(name + " leads") && _times.contains(name + " paid back")) continue;
        Mark(name + " bought");
        // Compares addresses, which works because the leader refers into the same list. On a tie
        // the first type leads.
        Mark(name + " leads", &type == &leader);
        // The investment includes later levels and stars, so each upgrade raises the bar until it
        // is first met.
        Mark(name + " paid back", _takings.GetTotal(type.index) >= GetInvestment(type));
    }
}

void Timeline::ObserveIncome(const SceneAbstractData& park, double elapsed) {
    // The idle income is per minute and the elapsed time in seconds: 120 a minute over 30 s adds
    // 60.
    _period.idleIncome += CircusUtils::GetMinIncome(&park) * elapsed / kMinute;
    if (_now - _period.start < kIncomePeriod) return;
    // A period ends at the first call after five minutes, so its real length is used for the
    // averages.
    const double minutes = (_now - _period.start) / kMinute;
    const double takings = _takings.GetTotal() - _period.takingsBefore;
    // Idle income of 50 against takings of 400 is 12.5, rounded to 13. The floor of 1 avoids a
    // division by zero when nothing was earned.
    const long percent = std::lround(100 * _period.idleIncome / std::max(takings, 1.0));
    _highestIdlePercent = std::max(_highestIdlePercent.value_or(percent), percent);
    // Only periods that began with at least 3 open slots count here, so the lowest value can stay
    // null while the highest is set.
    if (_period.slotsBefore >= 3) _lowestIdlePercent = std::min(_lowestIdlePercent.value_or(percent), percent);
    _report({{"seconds", std::lround(_now)},
             {"play_minute", std::llround(takings / minutes)},
             {"idle_minute", std::llround(_period.idleIncome / minutes)},
             {"fame", std::llround(park.historyRepute())},
             {"satisfaction", park.satisfaction}});
    // The slots open now become the starting count of the next period.
    _period = {.start = _now, .takingsBefore = _takings.GetTotal(), .slotsBefore = park.GetSlotUnlockCount()};
}

nlohmann::ordered_json Timeline::GetTime(const std::string& milestone) const {
    const auto time = _times.find(milestone);
    return time == _times.end() ? nlohmann::ordered_json() : nlohmann::ordered_json(std::lround(time->second));
}
