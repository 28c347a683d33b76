/*
 * Feeds JSON to the configuration tables and checks what they look up, how they order rows and
 * what they log about bad data. Load hands the text straight to the table's singleton, so most
 * tests need no files. The tuning table is the exception: its tests take the whole fixture file
 * and change one value in it. Faults are read back from the log, which names the file and the
 * record, counted from 1.
 */
#include "engine/assets/Resources.h"
#include "shell/config/AchievementConfig.h"
#include "shell/config/BuildingConfig.h"
#include "shell/config/BuildingStarConfig.h"
#include "shell/config/CashConfig.h"
#include "shell/config/ConfigTables.h"
#include "shell/config/DevPublicConfig.h"
#include "shell/config/GlobalConfig.h"
#include "shell/config/MatchConfig.h"
#include "shell/config/ParkLevelConfig.h"
#include "shell/config/SatisfactionConfig.h"
#include "shell/config/SceneConfig.h"
#include "shell/config/SlotConfig.h"
#include "support/EngineTest.h"
#include "support/GameData.h"

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Tables : public EngineTest {
protected:
    template <typename Table>
    const Table& Load(std::string_view json) {
        Table::Instance().OnLoadCompleted(json);
        return Table::Instance();
    }

    // Replaces the value of one key that must already be in the fixture file, since the search
    // result is used unchecked. The restart comes before the load, so tests that call this several
    // times read the wanted field before the next call.
    const GlobalConfig& LoadTuningWith(std::string_view key, std::string_view value) {
        UseFixtureTables(assets);
        auto records = Json::Parse<GlobalConfig::Records>(*Resources::LoadText("config/global.json"));
        std::ranges::find(records, key, &GlobalConfigData::key)->value = value;
        Restart();
        return Load<GlobalConfig>(Json::Write(records));
    }
};

TEST_F(Tables, TheShippedOnesLoadWithoutAFault) {
    LoadTables();
    // One line for each table that loads, so the number has to follow when a table is added or
    // removed.
    EXPECT_EQ(log.Count("load completed"), 23);
    EXPECT_THAT(FindBrokenRequiredTables(), IsEmpty());
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(Tables, AFaultIsLoggedWithItsFileAndRecord) {
    Load<SlotConfig>(R"([{"price":1}, {"price":"dear"}])");
    // The first two records share their index without a fault; the third is reported for its empty
    // arguments.
    Load<AchievementConfig>(R"([{"arguments":"1:5"}, {"arguments":"1:5"}, {"arguments":""}])");
    Load<MatchConfig>("[]");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("config/slot.json: record 2: price"),
                                              HasSubstr("config/achievement.json: record 3"),
                                              HasSubstr("config/match.json: needs at least one record")));
}

TEST_F(Tables, ARepeatedKeyStopsTheSetUpAtThatRecord) {
    // Map and index together form the key, so "b" 1 does not clash with "a" 1. Record 3 repeats
    // the first key and ends the set-up: records 1 and 2 stay usable, and record 4 is never
    // reached although it is sound.
    const auto& table = Load<BuildingConfig>(R"([{"map":"a","index":1,"basePeople":4}, {"map":"b","index":1},
                                                 {"map":"a","index":1}, {"map":"a","index":2}])");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("config/building.json: record 3")));
    EXPECT_EQ(table.GetBuildingCfg("a", 1)->basePeople, 4);
    EXPECT_TRUE(table.GetBuildingCfg("b", 1));
    EXPECT_FALSE(table.GetBuildingCfg("a", 2));
}

TEST_F(Tables, OfRepeatedCampaignsTheFirstCountsAndOfAchievementsTheLast) {
    const auto& campaigns = Load<DevPublicConfig>(R"([{"index":1,"cost":5}, {"index":1,"cost":6}])");
    EXPECT_THAT(campaigns.publicList, ElementsAre(Field(&DevPublicConfigData::cost, 5)));

    const auto& goals =
        Load<AchievementConfig>(R"([{"index":1,"arguments":"1:5"}, {"index":1,"arguments":"12::7:3"}])");
    // Both rows stay in the list, while the lookup by index returns the later one. Its type is the
    // first part of "12::7:3", and the empty part between the two colons is dropped.
    EXPECT_EQ(goals.GetAchievementCfgs("").size(), 2);
    EXPECT_EQ(goals.GetAchievementCfg(1)->type, 12);
    EXPECT_THAT(goals.GetAchievementCfg(1)->GetArguments(), ElementsAre("12", "7", "3"));
}

TEST_F(Tables, RowsAreSortedWhateverTheOrderOfTheFile) {
    const auto& scenes = Load<SceneConfig>(R"([{"name":"b","unlockSort":2}, {"name":"a","unlockSort":1}])");
    // The default scene is the one with the lowest unlockSort, here the second in the file. An
    // unknown name throws instead of falling back on it.
    EXPECT_EQ(scenes.GetDefaultScene().name, "a");
    EXPECT_ANY_THROW(scenes.GetScene("c"));

    // A row without a star counts as star 0 and so moves ahead of star 1.
    const auto& stars = Load<BuildingStarConfig>(R"([{"buildingId":1,"star":1}, {"buildingId":2}, {"buildingId":1}])");
    EXPECT_THAT(stars.GetBuildingCfgs(1),
                ElementsAre(Field(&BuildingStarConfigData::star, 0), Field(&BuildingStarConfigData::star, 1)));
    // The row with ID 1 sets the goal although it stands second: its day 3 gives 180.
    EXPECT_EQ(Load<MatchConfig>(R"([{"ID":2,"day":9}, {"ID":1,"day":3}])").firstGoalDay, 180);
}

TEST_F(Tables, SlotsAreNumberedSmallFirstAndAnyOtherSizeIsBig) {
    const auto& slots = Load<SlotConfig>(R"([{"scene":"a","size":"huge","unlockTimes":1,"price":50},
        {"scene":"a","size":"small","unlockTimes":1,"price":5}, {"scene":"b","size":"small","unlockTimes":1}])");
    // Scene "a" has one small and one other slot, which makes two; the single row of "b" has no
    // price and counts for none. Small slots take the first numbers, so slot 0 is "small" even
    // though the "huge" row comes first in the file.
    EXPECT_EQ(slots.GetSlotCount("a"), 2);
    EXPECT_EQ(slots.GetSlotCount("b"), 0);
    EXPECT_EQ(slots.GetSlotSize("a", 0), "small");
    EXPECT_EQ(slots.GetSlotSize("a", 1), "big");
    EXPECT_EQ(slots.GetSlotPrice("a", "small", 1), 5);
    EXPECT_EQ(slots.GetSlotPrice("a", "big", 1), 50);
    // A purchase that no row describes costs 0.
    EXPECT_EQ(slots.GetSlotPrice("a", "big", 2), 0);
}

TEST_F(Tables, BandsAndCashStepsIncludeTheirEnds) {
    const auto& bands =
        Load<SatisfactionConfig>(R"([{"scopeTo":10,"icon":1}, {"scopeFrom":20,"scopeTo":30,"icon":2}])");
    // The first band has no scopeFrom and reaches down from its scopeTo of 10, which still belongs
    // to it. 15 lies in the gap between 10 and 20 and gets no band.
    EXPECT_EQ(bands.GetCfg(10)->icon, bands.worstIcon);
    EXPECT_EQ(bands.GetCfg(20)->icon, bands.bestIcon);
    EXPECT_FALSE(bands.GetCfg(15));

    const auto& cash =
        Load<CashConfig>(R"([{"index":2,"group":1,"adTimesInterval":9}, {"index":1,"group":1,"adTimesInterval":5}])");
    // 5 equals the adTimesInterval of the row with index 1 and still finds it, while 99 lies
    // beyond both intervals and gets index 2.
    EXPECT_EQ(cash.GetCfg(0, 5)->index, 1);
    EXPECT_EQ(cash.GetCfg(1, 99)->index, 2);
    EXPECT_FALSE(cash.GetCfg(2, 0));
}

TEST_F(Tables, ParkLevelsSplitTheirConditionsAndUnlocks) {
    const auto& levels = Load<ParkLevelConfig>(
        R"([{"map":"a","level":2}, {"map":"a","level":1,"condition":"1:500,,12::3","unlock":"4,7,"}])");
    // Level 1 comes first although the file lists it second. Commas separate conditions and colons
    // their parts; empty pieces vanish at both levels, so "1:500,,12::3" yields two conditions of
    // two parts.
    EXPECT_THAT(levels.GetSceneCfgs("a")[0].GetConditions(),
                ElementsAre(ElementsAre("1", "500"), ElementsAre("12", "3")));
    EXPECT_THAT(levels.GetSceneCfgs("a")[1].unlockFuncs, IsEmpty());
    EXPECT_TRUE(levels.HasUnlockItem("a", "7"));
    EXPECT_FALSE(levels.HasUnlockItem("b", "7"));
}

TEST_F(Tables, TuningValuesAreScaledAndSplit) {
    // Percentages become fractions, 25 giving 0.25, and lists skip their empty entries.
    EXPECT_EQ(LoadTuningWith("chatPass", "25").chatPassProp, 0.25f);
    EXPECT_EQ(LoadTuningWith("TimeTradeMoney", "30").gold2TimeFactor, 0.5f);
    EXPECT_THAT(LoadTuningWith("revelry1", "10,,20,").feverNormalValues, ElementsAre(10, 20));
    EXPECT_THAT(LoadTuningWith("tipsBonus2", "50,20").tipProps, ElementsAre(0.5, 0.2));
    // This scope needs two numbers: a lone 5 is not taken as the minimum, which stays 0, and a
    // third number is ignored.
    EXPECT_EQ(LoadTuningWith("satisScope2", "5").satisFeverMinTime, 0);
    EXPECT_EQ(LoadTuningWith("satisScope2", "5,9,12").satisFeverMaxTime, 9);
}

TEST_F(Tables, ABadTuningValueLeavesTheLaterOnesUnread) {
    const GlobalConfig& tuning = LoadTuningWith("freeGold", "1.5");
    // 1.5 is refused for freeGold. Values read before record 41, such as satisBase, keep what the
    // file says; wishRewardCD comes later and stays at 0.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("config/global.json: record 41: freeGold")));
    EXPECT_EQ(tuning.satisBase, 50);
    EXPECT_EQ(tuning.wishRewardCD, 0);
}

}  // namespace
