/*
 * Works out prices, steps and milestones from an attraction's level rows, where the index in the
 * table is the level. Row n holds the price of going from level n to n + 1, so the top row's price
 * is never part of a step.
 */
#include "world/building/upgrade/LevelLadder.h"

#include <algorithm>
#include <climits>

namespace {

int GetStepLength(SelectOption option) {
    switch (option) {
        case SelectOption::One:
            return 1;
        case SelectOption::Ten:
            return 10;
        case SelectOption::Fifth:
            return 50;
        case SelectOption::Max:
            return INT_MAX;
        case SelectOption::None:
            break;
    }
    return 0;
}

}  // namespace

LevelLadder::LevelLadder(int buildingId, int level)
    : _rows(BuildingLevelConfig::Instance().GetBuildingCfgs(buildingId)), _level(level) {}

// From level 3 to 6 this adds the prices in rows 3, 4 and 5. A target at or below the present
// level costs 0.
double LevelLadder::GetCost(int target) const {
    double cost = 0;
    for (int level = _level; level < target; ++level) cost += GetRow(level).cost;
    return cost;
}

LevelStep LevelLadder::GetStep(SelectOption option, double money) const {
    // Near the top the step is cut short: ten levels from 15 with a top of 20 become five.
    // `INT_MAX` relies on this cut as well.
    const int length = std::min(GetStepLength(option), GetTopLevel() - _level);
    LevelStep step;
    for (int i = 0; i < length; ++i) {
        // With prices 100, 110 and 120 and money for 220, `covered` ends at 3 levels for 330 and
        // `affordable` stays at 2 levels for 210. `Max` keeps those two levels, while a fixed step
        // drops them below.
        step.covered = {i + 1, step.covered.cost + GetRow(_level + i).cost};
        if (step.covered.cost <= money) step.affordable = step.covered;
    }
    if (option != SelectOption::Max && step.affordable != step.covered) step.affordable = {};
    return step;
}

int LevelLadder::GetStepLv() const {
    for (int level = _level + 1; level < GetTopLevel(); ++level) {
        if (IsMilestone(level)) return level;
    }
    return GetTopLevel();
}

int LevelLadder::GetLastStepLv() const {
    int level = GetMilestoneStart();
    if (level > GetTopLevel()) return GetTopLevel();
    while (level > 0 && !IsMilestone(level)) --level;
    return level;
}

int LevelLadder::GetPassSpecConfigCount(int lastLv) const {
    const int last = std::min(GetMilestoneStart(), GetTopLevel());
    int count = 0;
    for (int level = lastLv + 1; level <= last; ++level) count += IsMilestone(level);
    return count;
}

float LevelLadder::GetMilestoneProgress() const {
    const int from = GetLastStepLv();
    // At level 12 between milestones 10 and 25 this gives 2 / 16 = 0.125. The added 1 keeps the
    // divisor above zero when the top level is itself the last milestone.
    return static_cast<float>(_level - from) / static_cast<float>(GetStepLv() - from + 1);
}

bool LevelLadder::IsMilestone(int level) const {
    return GetRow(level).exEnPrice != 0;
}
