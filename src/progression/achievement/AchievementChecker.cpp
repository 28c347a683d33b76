/*
 * Ties each condition type to a function that measures the matching records of a list anew and
 * tells whether one has just been met. The functions differ in which records they concern and in
 * how they measure, and `Refresh` does the work they share. A report enters through the static
 * `CheckHandleTrigger`; `AchievementManager` then finds the function with `FindCheck` and runs it
 * on its own list.
 */
#include "progression/achievement/AchievementChecker.h"

#include <algorithm>

#include "business/parklevel/ParkLevelManager.h"
#include "engine/core/Log.h"
#include "framework/collections/Lookup.h"
#include "progression/achievement/AchievementManager.h"

namespace {

/// Gives new progress to the records of that type that are `concerned`. True when one has been met just now.
bool Refresh(AchievementType type, const AchievementList& achievements, auto concerned, auto measure) {
    bool crossed = false;
    for (const auto& record : achievements) {
        if (record->GetType() != type || !concerned(*record)) continue;
        // Read before the progress is overwritten, so that only the step from unmet to met counts.
        // A record that was met already does not report again.
        const bool wasMet = record->HasReward();
        record->progressCount = std::invoke(measure, *record);
        // The loop goes on after a hit, so that the remaining records get their new progress too.
        crossed |= !wasMet && record->HasReward();
    }
    return crossed;
}

// For figures that belong to the player and not to a scene: the trigger is ignored, and records of
// every scene are measured.
bool CheckPlayerFigure(AchievementType type, const AchievementList& achievements, const AchievementTrigger&) {
    const auto every = [](const AchievementShowData&) { return true; };
    return Refresh(type, achievements, every, &AchievementShowData::MeasureProgress);
}

// Leaves records of other scenes as they are, since the report concerns only the scene in the
// trigger.
bool CheckSceneFigure(AchievementType type, const AchievementList& achievements, const AchievementTrigger& trigger) {
    const auto inScene = [&](const AchievementShowData& record) { return record.sceneName == trigger.sceneName; };
    return Refresh(type, achievements, inScene, &AchievementShowData::MeasureProgress);
}

/// A research counts from its start, before the records show it, so its level comes with the report.
bool CheckResearch(AchievementType type, const AchievementList& achievements, const AchievementTrigger& trigger) {
    // An attraction is matched by its id, a development branch by the text of the argument after
    // the type. That argument exists, because the factory has read it before the record enters a
    // list.
    const auto researched = [&](const AchievementShowData& record) {
        if (record.sceneName != trigger.sceneName) return false;
        return type == AchievementType::BuildingStarUp ? record.subjectId == trigger.buildingId
                                                       : record.arguments[1] == trigger.devType;
    };
    const auto reached = [&](const AchievementShowData& record) {
        // Progress never falls here: at 3, a report of level 2 leaves it at 3, and a report of
        // level 4 raises it to 4.
        return std::max<double>(record.progressCount, trigger.level);
    };
    return Refresh(type, achievements, researched, reached);
}

}  // namespace

// Has the same types as the map in `AchievementFactory`. A type that is added only there would
// give records whose progress no report refreshes.
AchievementChecker::AchievementChecker()
    : handleTypeRefreshMap{
          {AchievementType::TotalCash, CheckSceneFigure},
          {AchievementType::TotalRepute, CheckSceneFigure},
          {AchievementType::BuildingUnlock, CheckSceneFigure},
          {AchievementType::SlotUnlock, CheckSceneFigure},
          {AchievementType::TotalPeople, CheckSceneFigure},
          {AchievementType::TotalClickHall, CheckSceneFigure},
          {AchievementType::FeverTimes, CheckPlayerFigure},
          {AchievementType::ClickTipTimes, CheckPlayerFigure},
          {AchievementType::BuildingLevelUp, CheckSceneFigure},
          {AchievementType::BuildingStarUp, CheckResearch},
          {AchievementType::DevLevelUp, CheckResearch},
          {AchievementType::PublicTimes, CheckSceneFigure},
          {AchievementType::HistorySatisfaction, CheckSceneFigure},
          {AchievementType::BuildingAtTime, CheckSceneFigure},
      } {}

void AchievementChecker::CheckHandleTrigger(AchievementTypes achievementTypes, const AchievementTrigger& trigger) {
    AchievementManager::Instance().CheckHandleTrigger(achievementTypes, trigger);
    ParkLevelManager::Instance().CheckHandleTrigger(achievementTypes, trigger);
}

AchievementChecker::AchievementCheckFunc AchievementChecker::FindCheck(AchievementType type) const {
    const AchievementCheckFunc check = ValueOr(handleTypeRefreshMap, type, nullptr);
    if (!check) Log::Info("can't find achieveType refreshFunc : {}", static_cast<int>(type));
    return check;
}
