#pragma once

#include <vector>

#include "shell/config/BuildingLevelConfig.h"
#include "world/building/SelectOption.h"

/// Some levels in a row, and their price.
struct LevelRun {
    int levels = 0;
    double cost = 0;

    bool operator==(const LevelRun&) const = default;
};

/// What one of the level-up window's steps comes to.
struct LevelStep {
    /// All that the step spans.
    LevelRun covered;
    /// What the money buys: all of it or nothing, except that `SelectOption::Max` goes as far as it can.
    LevelRun affordable;

    /// The run to show the player.
    const LevelRun& GetShown() const { return affordable.levels > 0 ? affordable : covered; }
};

/// The levels of one attraction type, seen from the one that it has. A milestone is a level with an extra bonus.
class LevelLadder {
public:
    LevelLadder(int buildingId, int level);

    /// Throws when there is no such level.
    const BuildingLevelConfigData& GetRow(int level) const { return _rows.at(static_cast<size_t>(level)); }
    int GetTopLevel() const { return static_cast<int>(_rows.size()) - 1; }
    bool IsAtTop() const { return _level >= GetTopLevel(); }

    /// Of all the levels from here to `target`.
    double GetCost(int target) const;
    LevelStep GetStep(SelectOption option, double money) const;

    /// The next milestone, or else the top level.
    int GetStepLv() const;
    /// The milestone last reached, or 0.
    int GetLastStepLv() const;
    /// The milestones reached since `lastLv`.
    int GetPassSpecConfigCount(int lastLv) const;
    /// How far it is from the last milestone to the next, from 0 to 1.
    float GetMilestoneProgress() const;

private:
    bool IsMilestone(int level) const;
    /// Where the searches for milestones start: past this level, if it is one.
    int GetMilestoneStart() const { return IsMilestone(_level) ? _level + 1 : _level; }

    const std::vector<BuildingLevelConfigData>& _rows;
    int _level;
};
