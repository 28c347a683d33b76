/*
 * Makes a condition's record in two stages. `Describe` checks the type, the scene and the
 * arguments, and lets the type's function in `_handleMap` fill in name, target and subject;
 * `CreateShowData` then measures the progress so far. `FindFault` stops after the first stage. A
 * fault travels as `std::invalid_argument`, which `CreateShowData` turns into a log line and null,
 * and `FindFault` into its message.
 */
#include "progression/achievement/AchievementFactory.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/display/DisplayUtils.h"
#include "shell/config/AchievementConditionConfig.h"
#include "shell/config/BuildingConfig.h"
#include "shell/config/DevConfig.h"
#include "shell/config/DevPublicConfig.h"
#include "shell/config/SceneConfig.h"
#include "shell/config/Translate.h"

namespace {

// Position 0 is the type, so a condition's own arguments start at 1. One that is missing is
// reported as a fault instead of being read past the end.
const std::string& Argument(AchievementFactory::Arguments arguments, size_t position) {
    if (position >= arguments.size()) throw std::invalid_argument("a condition lacks an argument");
    return arguments[position];
}

void LogSkipped(AchievementFactory::Arguments arguments, const std::exception& fault) {
    std::string condition;
    // Puts the arguments together as a table has them: 12, 100001 and 10 become "12:100001:10".
    for (const std::string& argument : arguments) condition += (condition.empty() ? "" : ":") + argument;
    Log::Info("{} (condition \"{}\" is skipped)", fault.what(), condition);
}

/// Takes the attraction that the first argument names, and returns its name.
std::string ReadBuilding(AchievementShowData& record) {
    record.subjectId = ParseNumber<int>(Argument(record.arguments, 1));
    // The same id is looked up within the record's scene, so `sceneName` has to be set before this
    // runs.
    const auto* building = BuildingConfig::Instance().GetBuildingCfg(record.sceneName, record.subjectId);
    if (!building) throw std::invalid_argument(fmt::format("there is no attraction {}", record.subjectId));
    return Tr(building->buildingName);
}

// Stores the target and also returns it, so that the name shows the very number that is aimed at.
double ReadTarget(AchievementShowData& record, size_t position) {
    return record.progressMaxCount = ParseNumber<double>(Argument(record.arguments, position));
}

void CreateAmountGoal(AchievementShowData& record) {
    // Only the name gets the shortened amount; `progressMaxCount` keeps the full number.
    record.name = Tr(record.cfg->desc, DisplayUtils::ToSIPrefix(ReadTarget(record, 1)));
}

void CreateCountGoal(AchievementShowData& record) {
    record.name = Tr(record.cfg->desc, ReadTarget(record, 1));
}

void CreateBuildingUnlock(AchievementShowData& record) {
    record.name = Tr(record.cfg->desc, ReadBuilding(record));
    // This condition takes no target argument, so the target is fixed at 1.
    record.progressMaxCount = 1;
}

void CreateBuildingGoal(AchievementShowData& record) {
    // Has a statement of its own, so a wrong attraction is found before a faulty target; C++ does
    // not fix the order in which a call's arguments are evaluated. The arguments 12, 100001 and 10
    // give subject 100001 and target 10.
    const std::string building = ReadBuilding(record);
    record.name = Tr(record.cfg->desc, building, ReadTarget(record, 2));
}

// A branch is known by its text and not by a number, so `subjectId` stays untouched and the
// checker compares the argument itself.
void CreateDevLevelUp(AchievementShowData& record) {
    const std::string& devType = Argument(record.arguments, 1);
    if (DevConfig::Instance().GetCfgList(devType).empty()) {
        throw std::invalid_argument("there is no development branch " + devType);
    }
    record.name = Tr(record.cfg->desc, Tr(devType), ReadTarget(record, 2));
}

void CreatePublicTimes(AchievementShowData& record) {
    // Here the subject is a campaign, not an attraction.
    record.subjectId = ParseNumber<int>(Argument(record.arguments, 1));
    const auto* campaign = DevPublicConfig::Instance().GetCfg(record.subjectId);
    if (!campaign) throw std::invalid_argument(fmt::format("there is no campaign {}", record.subjectId));
    record.name = Tr(record.cfg->desc, Tr(campaign->publicName), DisplayUtils::ToSIPrefix(ReadTarget(record, 2)));
}

}  // namespace

// Decides which types can be made and what `GetTypes` lists. A new type needs an entry here and
// one in `AchievementChecker`.
AchievementFactory::AchievementFactory()
    : _handleMap{
          {AchievementType::TotalCash, CreateAmountGoal},
          {AchievementType::TotalRepute, CreateAmountGoal},
          {AchievementType::BuildingUnlock, CreateBuildingUnlock},
          {AchievementType::SlotUnlock, CreateCountGoal},
          {AchievementType::TotalPeople, CreateAmountGoal},
          {AchievementType::TotalClickHall, CreateAmountGoal},
          {AchievementType::FeverTimes, CreateCountGoal},
          {AchievementType::ClickTipTimes, CreateCountGoal},
          {AchievementType::BuildingLevelUp, CreateBuildingGoal},
          {AchievementType::BuildingStarUp, CreateBuildingGoal},
          {AchievementType::DevLevelUp, CreateDevLevelUp},
          {AchievementType::PublicTimes, CreatePublicTimes},
          {AchievementType::HistorySatisfaction, CreateAmountGoal},
          {AchievementType::BuildingAtTime, CreateBuildingGoal},
      } {}

std::unique_ptr<AchievementShowData> AchievementFactory::CreateShowData(const std::string& map,
                                                                        Arguments arguments) const {
    try {
        auto record = Describe(map, arguments);
        // Measured only after `Describe` has filled in the record. A condition that was fulfilled
        // earlier thus counts as met from the start, without waiting for a report.
        record->progressCount = record->MeasureProgress();
        return record;
    } catch (const std::invalid_argument& fault) {
        LogSkipped(arguments, fault);
        return nullptr;
    }
}

std::string AchievementFactory::FindFault(const std::string& map, Arguments arguments) const {
    try {
        // The record is thrown away, since only the exception matters. An empty result means that
        // there is no fault.
        Describe(map, arguments);
        return {};
    } catch (const std::invalid_argument& fault) {
        return fault.what();
    }
}

std::vector<AchievementType> AchievementFactory::GetTypes() const {
    std::vector<AchievementType> types;
    for (const auto& [type, create] : _handleMap) types.push_back(type);
    return types;
}

std::unique_ptr<AchievementShowData> AchievementFactory::Describe(const std::string& map, Arguments arguments) const {
    const int type = ParseNumber<int>(Argument(arguments, 0));
    const auto* cfg = AchievementConditionConfig::Instance().GetCfg(type);
    // A number that is no known type finds no entry and gives null, which the next line reports.
    const AchievementCreate create = ValueOr(_handleMap, static_cast<AchievementType>(type), nullptr);
    if (!cfg || !create) throw std::invalid_argument(fmt::format("can't find achieveType : {}", type));
    if (!SceneConfig::Instance().HasScene(map)) throw std::invalid_argument("there is no scene " + map);

    auto record = std::make_unique<AchievementShowData>();
    record->cfg = cfg;
    record->sceneName = map;
    record->arguments = arguments;
    // Runs after the fields above are set, because the functions read the text, the scene and the
    // arguments from the record.
    create(*record);
    return record;
}
