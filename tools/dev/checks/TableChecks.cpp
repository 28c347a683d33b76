/*
 * Loads the configuration tables, then checks that what their records say of scenes, attractions,
 * stories and asset files can be found. The rules are grouped by subject, and each group walks its
 * tables through `InspectRows`, which counts a record and puts its place before its faults. A
 * failed `Expect` adds a fault and lets the record's remaining rules run, while an exception ends
 * that record's inspection. The rules look into other tables through their shared instances, so
 * the tables have to be loaded first.
 */
#include <set>

#include "dev/checks/TableRow.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "progression/achievement/AchievementFactory.h"
#include "progression/guide/GuideFactory.h"
#include "shell/GlobalData.h"
#include "shell/config/AchievementConfig.h"
#include "shell/config/BuildingConfig.h"
#include "shell/config/BuildingLevelConfig.h"
#include "shell/config/BuildingStarConfig.h"
#include "shell/config/ChatConfig.h"
#include "shell/config/CitizenResConfig.h"
#include "shell/config/ConfigTables.h"
#include "shell/config/DevConfig.h"
#include "shell/config/DevPublicConfig.h"
#include "shell/config/GlobalConfig.h"
#include "shell/config/GuideConfig.h"
#include "shell/config/MatchConfig.h"
#include "shell/config/ParkLevelConfig.h"
#include "shell/config/SatisfactionConfig.h"
#include "shell/config/SceneConfig.h"
#include "shell/config/SlotConfig.h"
#include "shell/config/StoryConfig.h"
#include "shell/config/UnlockConfig.h"

namespace {

/// A branch's icon is numbered by the thousands of its rows' indexes.
constexpr int kIndexesPerBranch = 1000;

void ExpectFile(const TableRow& row, const std::string& name) {
    row.Expect(Resources::FindFile(name).has_value(), "there is no {}", name);
}

void ExpectSprite(const TableRow& row, const std::string& path) {
    // Either format will do, and the fault names the path without an extension.
    row.Expect(Resources::FindFile(path + ".svg") || Resources::FindFile(path + ".png"), "there is no sprite {}", path);
}

void ExpectScene(const TableRow& row, std::string_view name) {
    row.Expect(SceneConfig::Instance().HasScene(name), "there is no scene \"{}\"", name);
}

void ExpectSize(const TableRow& row, std::string_view size) {
    row.Expect(size == SlotConfig::SIZE_SMALL || size == SlotConfig::SIZE_BIG, "\"{}\" is not a size", size);
}

void ExpectAttraction(const TableRow& row, int id) {
    const auto& all = BuildingConfig::Instance().GetRecords();
    row.Expect(std::ranges::count(all, id, &BuildingConfigData::index) > 0, "there is no attraction {}", id);
}

/// The game finds these rows by position, so a gap or a repeat would shift all that follow.
template <typename Record>
void ExpectInPosition(const TableRow& row, const std::vector<Record>& rows, int Record::*rank, int position) {
    // `position` is the rank that the row itself claims. With ranks 0, 1, 3 the last row is not at
    // position 3 and is reported; with 0, 1, 1 the count for rank 1 is 2, so both of its rows are.
    const Record* found = ElementAt(rows, position);
    row.Expect(found && found->*rank == position && std::ranges::count(rows, position, rank) == 1,
               "rank {} does not follow on from 0, one row each", position);
}

void ExpectSpeaker(const TableRow& row, std::string_view side, const std::string& portrait) {
    // An empty side passes, as does an empty portrait, which has no sprite to look for.
    row.Expect(side.empty() || side == "left" || side == "right", "\"{}\" is not a side", side);
    if (!portrait.empty()) ExpectSprite(row, "UI/Texture/" + portrait);
}

/// The game must be able to read the condition, and the player to meet it.
void ExpectCondition(const TableRow& row, const std::string& scene, const std::vector<std::string>& parts) {
    const std::string fault = AchievementFactory().FindFault(scene, parts);
    row.Expect(fault.empty(), "{}", fault);
    // The code below indexes `parts` and reads them as numbers, so it must not run on a condition
    // that `FindFault` turned down.
    if (!fault.empty()) return;

    // Part 0 is the kind of condition, part 1 its subject and, where a rank is to be reached, part
    // 2 that rank. A level condition with 7 and 3 in parts 1 and 2 asks for position 3 among the
    // level rows of attraction 7.
    const auto number = [&](size_t position) { return ParseNumber<int>(parts[position]); };
    const auto expectReachable = [&](const auto& ranks) {
        row.Expect(ElementAt(ranks, number(2)), "{} has no rank {}", parts[1], parts[2]);
    };
    switch (static_cast<AchievementType>(number(0))) {
        case AchievementType::BuildingLevelUp:
            expectReachable(BuildingLevelConfig::Instance().GetBuildingCfgs(number(1)));
            break;
        case AchievementType::BuildingStarUp:
            expectReachable(BuildingStarConfig::Instance().GetBuildingCfgs(number(1)));
            break;
        case AchievementType::DevLevelUp:
            // A branch is looked up by its name, so part 1 stays text here.
            expectReachable(DevConfig::Instance().GetCfgList(parts[1]));
            break;
        case AchievementType::SlotUnlock:
            // Part 1 is a number of slots here, and one equal to the scene's count is still within
            // reach.
            row.Expect(number(1) <= SlotConfig::Instance().GetSlotCount(scene), "there are not {} slots", parts[1]);
            break;
        // Other kinds get no further test once `FindFault` has accepted them.
        default:
            break;
    }
}

void CheckPark(Findings& findings) {
    InspectRows<SceneConfig>(findings, [](const SceneConfigData& scene, const TableRow& row) {
        // The name serves twice: a scene called park needs Scene/park/park.xml.
        ExpectFile(row, fmt::format("Scene/{0}/{0}.xml", scene.name));
        ExpectFile(row, fmt::format("bgm/{}.ogg", scene.bgmName));
        row.Expect(SlotConfig::Instance().GetSlotCount(scene.name) > 0, "needs slots of both sizes");
    });
    InspectRows<SlotConfig>(findings, [](const SlotConfigData& slot, const TableRow& row) {
        ExpectScene(row, slot.scene);
        ExpectSize(row, slot.size);
    });
    InspectRows<SatisfactionConfig>(findings, [](const SatisfactionConfigData& band, const TableRow& row) {
        ExpectSprite(row, "UI/RawRes/atlas_common/common_satis_icon_" + band.icon);
        const SatisfactionConfig& bands = SatisfactionConfig::Instance();
        // Bands must join without a gap. With a limit of 100, a band up to 40 needs `GetCfg(41)`
        // to find one, while a band up to 100 needs no successor.
        row.Expect(band.scopeTo >= bands.maxLimit || bands.GetCfg(band.scopeTo + 1), "no band follows on");
    });
    InspectRows<CitizenResConfig>(findings, [](const CitizenResConfigData& model, const TableRow& row) {
        ExpectFile(row, model.loadPath + ".xml");
    });
}

void CheckAttractions(Findings& findings) {
    InspectRows<BuildingConfig>(findings, [](const BuildingConfigData& type, const TableRow& row) {
        ExpectScene(row, type.map);
        ExpectSize(row, type.size);
        ExpectFile(row, fmt::format("Scene/{}/building/{}.xml", type.map, type.resName));
        ExpectSprite(row, fmt::format("UI/RawRes/atlas_building/building_{}", type.index));
        if (!type.clickSfx.empty()) ExpectFile(row, fmt::format("sfx/building/{}.ogg", type.clickSfx));
        row.Expect(!BuildingStarConfig::Instance().GetBuildingCfgs(type.index).empty(), "has no star rows");

        // Levels may share a quality, so the set lets the assets be checked once per quality
        // instead of once per level.
        std::set<int> qualities;
        for (const auto& level : BuildingLevelConfig::Instance().GetBuildingCfgs(type.index)) {
            qualities.insert(level.quality);
        }
        row.Expect(!qualities.empty(), "has no level rows");
        for (const int quality : qualities) {
            // This sprite depends on the quality alone, the material below on the attraction too.
            ExpectSprite(row, fmt::format("UI/RawRes/atlas_building/building_level_{}", quality));
            ExpectFile(row, fmt::format("Scene/{}/building/MaterialsPlus/building_{}_{}_mat.xml", type.map,
                                        type.resName, quality));
        }
    });
    InspectRows<BuildingLevelConfig>(findings, [](const BuildingLevelConfigData& level, const TableRow& row) {
        ExpectAttraction(row, level.buildingId);
        // Levels are ranked within their own attraction, so the row is compared with that one's
        // rows and not with the whole table.
        ExpectInPosition(row, BuildingLevelConfig::Instance().GetBuildingCfgs(level.buildingId),
                         &BuildingLevelConfigData::level, level.level);
    });
    InspectRows<BuildingStarConfig>(findings, [](const BuildingStarConfigData& star, const TableRow& row) {
        ExpectAttraction(row, star.buildingId);
        ExpectInPosition(row, BuildingStarConfig::Instance().GetBuildingCfgs(star.buildingId),
                         &BuildingStarConfigData::star, star.star);
    });
}

void CheckBusiness(Findings& findings) {
    InspectRows<GlobalConfig>(findings, [](const GlobalConfigData& value, const TableRow& row) {
        const GlobalConfig& tuning = GlobalConfig::Instance();
        // The rule compares two settings but is tied to one key's record, so a mismatch is
        // reported once and at that row. Spare chances are accepted.
        if (value.key != "tipsBonus2") return;
        row.Expect(tuning.tipProps.size() >= tuning.tipTimes.size(),
                   "has fewer chances than tipsBonus1 has thresholds");
    });
    InspectRows<DevConfig>(findings, [](const DevConfigData& dev, const TableRow& row) {
        ExpectInPosition(row, DevConfig::Instance().GetCfgList(dev.devType), &DevConfigData::level, dev.level);
        // The icon belongs to the whole branch, so the row of level 0 stands for it, and a missing
        // picture is not reported again for the higher levels. Index 2003 gives 2003 / 1000 = 2,
        // thus circus_dev_2.
        if (dev.level != 0) return;
        ExpectSprite(row, fmt::format("UI/RawRes/atlas_circus/circus_dev_{}", dev.index / kIndexesPerBranch));
    });
    InspectRows<DevPublicConfig>(findings, [](const DevPublicConfigData& campaign, const TableRow& row) {
        ExpectSprite(row, fmt::format("UI/RawRes/atlas_public/public_icon{}", campaign.index));
    });
    InspectRows<MatchConfig>(findings, [](const MatchConfigData& match, const TableRow& row) {
        for (const char* picture : {"bg", "logo", "word"}) {
            ExpectSprite(row, fmt::format("UI/RawRes/atlas_match/ui_match_{}{}", picture, match.ID));
        }
        // A story id of 0 means none, so it is not looked up.
        row.Expect(match.storyID == 0 || !StoryConfig::Instance().GetStoryGroup(match.storyID).empty(),
                   "there is no story {}", match.storyID);
    });
    InspectRows<ParkLevelConfig>(findings, [](const ParkLevelConfigData& level, const TableRow& row) {
        ExpectScene(row, level.map);
        // The star model is taken from the default scene's folder, whatever map the level names.
        ExpectFile(row,
                   fmt::format("Scene/{}/building/Star/00_star_{}.xml", GlobalData::DEFAULT_SCENE_NAME, level.level));
        for (const std::string& id : level.unlockFuncs) {
            row.Expect(UnlockConfig::Instance().GetCfg(id), "there is no function {}", id);
        }
        // Slot counts depend on the scene, so the level's own map goes along with the condition.
        for (const auto& condition : level.GetConditions()) ExpectCondition(row, level.map, condition);
    });
}

void CheckProgression(Findings& findings) {
    InspectRows<AchievementConfig>(findings, [](const AchievementConfigData& goal, const TableRow& row) {
        ExpectScene(row, goal.map);
        if (!goal.icon.empty()) ExpectSprite(row, goal.icon);
        row.Expect(AchievementConfig::GetCurrencyEnum(goal.style) != BuildingCurrency::Unknown,
                   "there is no reward style {}", goal.style);
        ExpectCondition(row, goal.map, goal.GetArguments());
    });
    InspectRows<GuideConfig>(findings, [](const GuideConfigData& step, const TableRow& row) {
        row.Expect(GuideFactory::IsKnown(step.behaviour), "there is no step \"{}\"", step.behaviour);
        ExpectSpeaker(row, step.headsite, step.guideImage);
        // A next group of 0 is taken as no successor.
        row.Expect(step.nextGroup == 0 || !GuideConfig::Instance().GetCfgs(step.nextGroup).empty(),
                   "there is no group {}", step.nextGroup);
    });
    InspectRows<StoryConfig>(findings, [](const StoryConfigData& line, const TableRow& row) {
        ExpectSpeaker(row, line.headsite, line.guideImage);
    });
    InspectRows<ChatConfig>(findings, [](const ChatConfigData& line, const TableRow& row) {
        row.Expect(line.style >= ChatConfig::PASS_TYPE && line.style <= ChatConfig::RADIO_TYPE, "there is no style {}",
                   line.style);
        if (line.buildingID != 0) ExpectAttraction(row, line.buildingID);
    });
}

}  // namespace

std::vector<std::string> LoadTablesQuietly() {
    std::vector<std::string> errors;
    // While the tables load, log lines come here: errors are kept, and lines of other levels are
    // dropped. The old sink is held so that it can be put back.
    Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    for (ConfigTable* table : GetConfigTables()) table->Init();
    // The sink above refers to the local `errors`, so it must not stay installed after the return.
    Log::SetSink(std::move(previous));
    return errors;
}

void CheckTables(HeadlessApp& /*app*/, Findings& findings) {
    // This replaces whatever faults were there, so it has to come before the steps that add to
    // them.
    findings.faults = LoadTablesQuietly();
    // All that refers to a table that did not load would be reported too, and bury the cause.
    if (!findings.faults.empty()) return;

    for (const ConfigTable* table : GetConfigTables()) {
        // This test works on the raw text and not on the loaded records, so the file is read
        // again. If there is no text, `value()` throws and `Inspect` notes it.
        findings.Inspect(table->path, [&] { table->RequireExactFields(Resources::LoadText(table->path).value()); });
    }
    CheckPark(findings);
    CheckAttractions(findings);
    CheckBusiness(findings);
    CheckProgression(findings);
}
