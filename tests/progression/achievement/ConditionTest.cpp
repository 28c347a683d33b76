/*
 * Creates achievement records from table rows, changes the game's figures and reports triggers to
 * the checker. The checker says whether a report has newly met a record, and the record keeps its
 * progress and reward. Further tests cover research, whose progress comes with the trigger itself,
 * and rows that can't be turned into a record.
 */
#include <functional>

#include "progression/achievement/AchievementChecker.h"
#include "progression/achievement/AchievementFactory.h"
#include "shell/GlobalData.h"
#include "shell/player/PlayerData.h"
#include "support/EngineTest.h"
#include "support/GameData.h"
#include "world/scene/SceneData.h"

namespace {

using Arguments = std::vector<std::string>;

class Condition : public EngineTest {
protected:
    Condition() {
        UseFixtureTables(assets);
        StartNewGame();
        // The expected names below are in Chinese.
        GlobalData::Instance().Language = LanguageEnum::Chinese;
    }

    /// `arguments` outlives the record.
    AchievementShowData& Add(const Arguments& arguments) {
        // Meant for sound rows: a faulty one yields null, which must not be dereferenced. The
        // result refers to the record itself, not to its place in the list, so it stays valid as
        // the list grows.
        return *list.emplace_back(factory.CreateShowData("city_a", arguments));
    }
    bool Report(AchievementType type, const AchievementTrigger& trigger) {
        // The check is looked up by type but still gets the type, as it must pick the matching
        // records from the whole list.
        return checker.FindCheck(type)(type, list, trigger);
    }

    AchievementFactory factory;
    AchievementChecker checker;
    AchievementList list;
};

TEST_F(Condition, EachTypeIsMetOnceWhenItsFigureReachesTheTarget) {
    SceneAbstractData& scene = SceneData::Current();
    PlayerData& player = PlayerData::Instance();
    // The first argument is the number of the type, followed by its subject, its target or both.
    // The cases share one game, so each reach must leave the figures of later cases below their
    // targets. Cash is shortened in the name, 2500 to 2.5K, while the 2000 tips are written out.
    const struct {
        Arguments arguments;
        std::string name;
        std::function<void()> reach;
    } cases[] = {
        {{"1", "2500"}, "累计赚取2.5K金币", [&] { scene.SetHistoryCash(2500); }},
        {{"3", "70"}, "累计获得70名声", [&] { scene.SetHistoryRepute(70); }},
        {{"5", "100002"}, "解锁杂耍舞台", [&] { scene.GetBuildingData(100002)->isUnlock = true; }},
        {{"6", "2"}, "拥有2个建筑位", [&] { scene.GetSlot(0)->isLock = scene.GetSlot(1)->isLock = false; }},
        {{"7", "30"}, "接待30位游客", [&] { scene.SetHistoryPeople(30); }},
        {{"8", "40"}, "点击大帐篷40次", [&] { scene.SetHistoryClickHall(40); }},
        {{"9", "3"}, "开启3次狂欢", [&] { player.SetFeverTimes(3); }},
        {{"10", "2000"}, "点击收取2000次小费", [&] { player.SetClickTipTimes(2000); }},
        {{"12", "100001", "9"}, "旋转木马升到9级", [&] { scene.GetBuildingData(100001)->level = 9; }},
        {{"15", "100002", "2"}, "进行2次张贴海报", [&] { scene.publicTimesMap[100002] = 2; }},
        {{"16", "90"}, "满意度达到90", [&] { scene.SetHistorySatisfaction(90); }},
        {{"18", "100001", "2"}, "同时放置2座旋转木马", [&] { PlaceBuilding(2, 100001), PlaceBuilding(3, 100001); }},
    };
    for (const auto& [arguments, name, reach] : cases) {
        SCOPED_TRACE(name);
        const AchievementShowData& record = Add(arguments);
        const AchievementType type = record.GetType();
        // These two figures belong to the player and not to a scene, so a trigger from anywhere
        // counts.
        const bool isPlayers = type == AchievementType::FeverTimes || type == AchievementType::ClickTipTimes;
        EXPECT_EQ(record.name, name);
        EXPECT_FALSE(Report(type, {.sceneName = "city_a"}));

        reach();
        // Exactly one of these two reports succeeds: the first for the player's figures, the
        // second for a scene's, which ignore a trigger from another scene.
        EXPECT_EQ(Report(type, {.sceneName = "elsewhere"}), isPlayers);
        EXPECT_EQ(Report(type, {.sceneName = "city_a"}), !isPlayers);
        EXPECT_EQ(record.progressCount, record.progressMaxCount);
        // The figure still meets the target, but a record that is already met must not be
        // announced twice.
        EXPECT_FALSE(Report(type, {.sceneName = "city_a"}));
        // A record created after the figure was reached starts out with its reward, without any
        // report.
        EXPECT_TRUE(factory.CreateShowData("city_a", arguments)->HasReward());
    }
}

TEST_F(Condition, AResearchCountsOnlyForItsSubjectAndNeverLowersProgress) {
    using enum AchievementType;
    // Two rows for each type, differing in their subject alone, so a check that ignored the
    // subject would meet both. The array outlives the records, as Add requires.
    const Arguments rows[] = {
        {"13", "100001", "2"}, {"13", "100002", "2"}, {"14", "服务升级", "2"}, {"14", "装潢升级", "2"}};
    for (const Arguments& row : rows) Add(row);

    EXPECT_TRUE(Report(BuildingStarUp, {.sceneName = "city_a", .buildingId = 100001, .level = 2}));
    EXPECT_TRUE(Report(DevLevelUp, {.sceneName = "city_a", .devType = "装潢升级", .level = 2}));
    // A level of 1 after 2 meets nothing new and must not take back what was reached.
    EXPECT_FALSE(Report(BuildingStarUp, {.sceneName = "city_a", .buildingId = 100001, .level = 1}));
    EXPECT_FALSE(Report(DevLevelUp, {.sceneName = "city_a", .devType = "装潢升级", .level = 1}));

    std::vector<bool> met;
    for (const auto& record : list) met.push_back(record->HasReward());
    // The first and last rows are met; the other subject of each type is untouched.
    EXPECT_THAT(met, testing::ElementsAre(true, false, false, true));
}

TEST_F(Condition, AFaultyRowIsSkippedWithItsReason) {
    // Each row has a single fault: an unknown type, a missing level, a target that is no number,
    // an unknown subject or an unknown scene.
    const std::tuple<std::string, Arguments, std::string> cases[] = {
        {"city_a", {"2", "5"}, "can't find achieveType : 2"},
        {"city_a", {"12", "100001"}, "a condition lacks an argument"},
        {"city_a", {"1", "plenty"}, "plenty"},
        {"city_a", {"5", "7"}, "there is no attraction 7"},
        {"city_a", {"14", "magic", "1"}, "there is no development branch magic"},
        {"city_a", {"15", "7", "1"}, "there is no campaign 7"},
        {"moon", {"1", "5"}, "there is no scene moon"},
    };
    for (const auto& [map, arguments, reason] : cases) {
        EXPECT_EQ(factory.CreateShowData(map, arguments), nullptr) << reason;
        // Counted before FindFault is called, so the one entry comes from the creation.
        EXPECT_EQ(log.Count(reason), 1) << reason;
        EXPECT_THAT(factory.FindFault(map, arguments), testing::HasSubstr(reason));
    }
}

}  // namespace
