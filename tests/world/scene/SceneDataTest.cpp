/*
 * Checks how a park's records are made, loaded, written back and changed, against fixture tables
 * and with a new game for each test. Load swaps in save data from JSON and runs Init, which fills
 * in what the save lacks, and Flush goes before saveData is written out again. The other tests
 * change the current park directly and use Step to let time pass between the changes.
 */
#include "world/scene/SceneData.h"

#include "framework/json/Json.h"
#include "shell/config/DevConfig.h"
#include "support/EngineTest.h"
#include "support/GameData.h"

using testing::ElementsAre;
using testing::Field;
using testing::Pair;

namespace {

class SceneRecords : public EngineTest {
protected:
    // The tables go in before the new game, since its park takes its start values from them.
    SceneRecords() {
        UseFixtureTables(assets);
        StartNewGame();
    }

    SceneAbstractData& Load(std::string_view json) {
        scenes.saveData = Json::Parse<SceneSaveData>(json);
        scenes.Init();
        return SceneData::Current();
    }

    SceneData& scenes = SceneData::Instance();
};

TEST_F(SceneRecords, ANewParkHasOneFreeSlotAndTheStartValuesOfTheTables) {
    SceneAbstractData& park = SceneData::Current();
    EXPECT_EQ(park.slotDatas.size(), 10);
    EXPECT_EQ(park.GetSlotUnlockCount(), 1);
    EXPECT_FALSE(park.GetSlot(0)->isLock);
    EXPECT_FALSE(park.GetSlot(0)->GetBuildingData());
    // Ten slots have the indexes 0 to 9, so 10 is the first one past the end, and asking for it
    // gives an empty reference.
    EXPECT_FALSE(park.GetSlot(10));
    EXPECT_EQ(park.GetBuildingData(100003)->starUpTime, -1);
    EXPECT_EQ(park.cash(), 1000);
    EXPECT_EQ(park.historyCash(), 0);
    EXPECT_EQ(park.historySatisfaction(), 50);
    EXPECT_EQ(park.nextMatchTime, 179);
    EXPECT_EQ(park.matchReward, -1);
    EXPECT_EQ(park.devLevels[DevConfig::DEV_TIP], 0);
    EXPECT_THAT(park.publicMap, ElementsAre(Pair(100001, -1), Pair(100002, -1)));
}

TEST_F(SceneRecords, WhatIsLoadedIsWrittenBackMemberForMember) {
    // The part that all three buildings share. It leaves out the opening brace and the index,
    // which differ, but closes the object.
    const std::string building = R"("level":2,"isUnlock":true,"star":1,"starUpTime":250000003,)"
                                 R"("historyCash":1.5,"historyRepute":2.5,"historyPeople":3.0})";
    const std::string saved =
        R"({"city_a":{"sceneName":"city_a","slots":[{"index":0,"buildingId":100002,"isLock":false}],)"
        R"("buildings":[{"index":100003,)" +
        building + R"(,{"index":100001,)" + building + R"(,{"index":100002,)" + building +
        R"(],"cash":1e+30,"repute":2.0,"lastSaveTime":3,"enterTime":4.5,"idleTime":5,"idleCash":6.0,)"
        R"("historyCash":7.0,"historyRepute":8.0,"historyPeople":9,"historyClickHall":10,"historySatisfaction":12,)"
        R"("satisfaction":11,"level":13,"matchIndex":14,"nextMatchTime":15.5,"matchStatus":1,"matchReward":16,)"
        R"("devLevels":{"环境升级":0,"服务升级":1,"装潢升级":2,"基建升级":3},)"
        R"("devUpTime":{"环境升级":250000001.0,"服务升级":-1.0,"装潢升级":-1.0,"基建升级":-1.0},)"
        R"("publicTimesMap":{"100002":4},"publicMap":{"100002":250000002}}})";
    Load(saved);
    scenes.Flush();
    // This compares text, so the order of the members and the form of numbers such as 1e+30 and
    // 2.0 count as much as the values. The one saved slot also has to stay one, although a save
    // without slots gets ten.
    EXPECT_EQ(Json::Write(scenes.saveData), saved);
}

TEST_F(SceneRecords, AnOlderSaveGainsWhatItLacks) {
    // The keys "a" and "b" do not matter, as records are told apart by sceneName. The first has no
    // level and so gives 0, where the second would give 9.
    SceneAbstractData& park = Load(R"({"a":{"sceneName":"city_a","buildings":[{"index":100002,"level":3}],
                                            "devLevels":{"服务升级":2},"publicMap":{"100001":5}},
                                       "b":{"sceneName":"city_a","level":9}})");
    EXPECT_EQ(park.level, 0) << "of two records with one name the first counts";
    EXPECT_EQ(park.satisfaction, 50);
    EXPECT_EQ(park.slotDatas.size(), 10);
    constexpr auto kIndex = &BuildingAbstractData::index;
    // The saved building keeps its place at the front, and those that it lacks follow in the order
    // 100001, 100003.
    EXPECT_THAT(park.buildingDatas, ElementsAre(Field(kIndex, 100002), Field(kIndex, 100001), Field(kIndex, 100003)));
    EXPECT_EQ(park.buildingDatas[0].GetSceneName(), "city_a");
    EXPECT_EQ(park.devLevels[DevConfig::DEV_TIP], 2);
    EXPECT_EQ(park.devUpTime[DevConfig::DEV_TIP], -1);
    EXPECT_EQ(park.devLevels[DevConfig::DEV_REPUTE], 1);
    // The saved 5 for 100001 is reset to -1 on loading, unlike the 250000002 that survives the
    // round trip above.
    EXPECT_THAT(park.publicMap, ElementsAre(Pair(100001, -1), Pair(100002, -1)));

    EXPECT_EQ(Load(R"({"gone":{"sceneName":"gone"}})").cash(), 1000);
    EXPECT_EQ(scenes.GetScenes().size(), 2);
}

TEST_F(SceneRecords, OnlyARealChangeOfMoneyStampsTheTime) {
    SceneAbstractData& park = SceneData::Current();
    const int64_t created = park.lastSaveTime;
    // Time has to move first, or a needless stamp would equal the old one and go unnoticed.
    Step(5);
    park.SetCash(park.cash());
    EXPECT_EQ(park.lastSaveTime, created);
    park.AddCash(1);
    EXPECT_EQ(park.lastSaveTime, created + 5);
}

TEST_F(SceneRecords, TheBestSatisfactionNeverFalls) {
    SceneAbstractData& park = SceneData::Current();
    park.SetHistorySatisfaction(60);
    // The record starts at 50, so 60 raises it and 55 is then ignored.
    park.SetHistorySatisfaction(55);
    EXPECT_EQ(park.historySatisfaction(), 60);
}

TEST_F(SceneRecords, ThePlayClockCountsFromEntering) {
    SceneAbstractData& park = SceneData::Current();
    Step(100);
    park.SetFirstEnterTime();
    // Two rounds show that a flush adds only the time since the one before. Counting from the
    // entering each time would add 10 and then 20.
    for (int i = 0; i < 2; ++i) {
        Step(10);
        park.FlushEnterTime();
    }
    EXPECT_EQ(park.enterTime, 19);
}

}  // namespace
