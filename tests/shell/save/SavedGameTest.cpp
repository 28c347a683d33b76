/*
 * Starts the game again and again on saves that are ordinary, edited by hand, out of range,
 * damaged or locked, and checks what the park and the player come back with. A test either plays
 * and quits to get a save, or builds one with Encode and stores it at SaveFile::SAVE_PATH before
 * the start that reads it. The JSON in such a save has two layers: each record, such as Player or
 * Scene, is a text that holds JSON of its own, hence the escaped quotes. Park and player are
 * reached through singletons, so they are fetched anew after a start instead of being kept from
 * the run before.
 */
#include "business/circus/CircusEvents.h"
#include "business/circus/FeverData.h"
#include "dev/ParkSetup.h"
#include "dev/TemporaryFolder.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Text.h"
#include "framework/clock/RealTimeTaskManager.h"
#include "framework/clock/TimeUtil.h"
#include "framework/file/FileManager.h"
#include "framework/file/ZellEncryptCenter.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/GlobalData.h"
#include "shell/config/GlobalConfig.h"
#include "shell/player/PlayerData.h"
#include "shell/save/SaveProcessor.h"
#include "support/DiskFaults.h"
#include "support/FolderContents.h"
#include "support/GameData.h"
#include "support/GameTest.h"
#include "support/Nesting.h"
#include "support/PublicTools.h"
#include "world/building/upgrade/BuildingStarUpTask.h"
#include "world/building/upgrade/StarResearch.h"
#include "world/scene/SceneData.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::Lt;
using testing::StartsWith;

namespace {

namespace fs = std::filesystem;

class SavedGame : public GameTest {
protected:
    // The tables are in place before the first start. A test that breaks one has to call this
    // again to get them back.
    SavedGame() { UseFixtureTables(assets); }

    // Goes only as far as the save being read, which is enough to look at the data. Tests that
    // need the HUD or a running park use EnterPark instead. It can't be used where the save is
    // refused, since IsInited stays false there and the wait would not be met.
    void Enter() {
        game.Start();
        game.Tap("UIStartPage");
        game.Until("the save is read", SaveProcessor::IsInited);
    }

    // Returns the bytes of a save file holding this JSON, encrypted with the given key. The key
    // counts at Launch: by the time the encoder runs, the second swap has already put the game's
    // own key back, so later starts read with that one. Because it launches the game, call it
    // before the start whose state is to be checked.
    std::string Encode(std::string_view json, std::string key = "0123456789abcdef") {
        std::swap(game.options.build.saveKey, key);
        game.Launch();
        std::swap(game.options.build.saveKey, key);
        return ZellEncryptCenter().Encode(json);
    }
};

TEST_F(SavedGame, ComesBackAfterQuitting) {
    Enter();
    SceneData::Current().SetCash(1234);
    PlayerData::Instance().gold = 56;
    game.Quit();

    Enter();
    EXPECT_EQ(SceneData::Current().cash(), 1234);
    EXPECT_EQ(PlayerData::Instance().gold, 56);
    // The log covers both runs: the first start finds no park and creates one, the second reads
    // it. A second creation would mean that the first park was lost.
    EXPECT_EQ(log.Count("Scene save created!"), 1);
    EXPECT_EQ(log.Count("Scene save read!"), 1);
}

// Fills a park with indexes below and above what the tables hold, then really plays it, since a
// bad index may do harm only when something looks it up. The values are mended one by one, and the
// rest of the park is kept.
TEST_F(SavedGame, OneWhoseIndexesPointNowhereStillOpens) {
    for (const int wild : {-7, 1000000}) {
        SCOPED_TRACE(wild);
        Enter();
        SceneAbstractData& park = SceneData::Current();
        park.level = park.matchIndex = park.matchReward = park.satisfaction = wild;
        // Slot 0 gets a building that doesn't exist, while slots 1 and 2 both hold the same real
        // one. Slot 2 also lies about its own index, which has to come back as 2, its position in
        // the list.
        park.GetSlot(0)->buildingId = wild;
        park.GetSlot(1)->buildingId = park.GetSlot(2)->buildingId = 100001;
        park.GetSlot(1)->isLock = park.GetSlot(2)->isLock = false;
        park.GetSlot(2)->index = wild;
        for (BuildingAbstractData& building : park.buildingDatas) building.level = building.star = wild;
        // One more building record, for a building that the tables don't know, beside the known
        // ones whose level and star are wild.
        park.buildingDatas.emplace_back().index = wild;
        for (auto& [branch, level] : park.devLevels) level = wild;
        for (auto& [campaign, times] : park.publicTimesMap) times = wild;
        park.publicMap[wild] = INT32_MAX;
        PlayerData::Instance().guide = PlayerData::Instance().cashLv = wild;

        game.Restart(60);
        // Twenty seconds in the open park let the HUD and the simulation use the mended values,
        // which reading the save alone would not do.
        EnterPark(game);
        game.Wait(20);
        EXPECT_TRUE(game.IsVisible("UIHUD"));
        // Fetched again, because the reference taken above belongs to the park from before the
        // restart.
        SceneAbstractData& opened = SceneData::Current();
        EXPECT_FALSE(opened.GetSlot(0)->HasBuilding());
        EXPECT_EQ(opened.GetSlot(2)->buildingId, 100001) << "it is not taken for a damaged save";
        EXPECT_EQ(opened.GetSlot(2)->index, 2);
        // Out of range values move to the nearer end: -7 becomes 0 and 1000000 becomes 2.
        EXPECT_EQ(opened.level, wild < 0 ? 0 : 2);
        EXPECT_TRUE(opened.GetBuildingData(100001)->GetLevelCfg());
        EXPECT_TRUE(opened.GetBuildingData(100001)->GetStarCfg());
        // Only the lower bound is checked for these two maps, so it is the round with -7 that puts
        // them to the test.
        for (const auto& [branch, level] : opened.devLevels) EXPECT_GE(level, 0) << branch;
        for (const auto& [campaign, times] : opened.publicTimesMap) EXPECT_GE(times, 0) << campaign;
        game.Quit();
    }
}

TEST_F(SavedGame, AParkSavedWithoutSlotsGetsThoseOfItsTable) {
    const std::string save = Encode(R"({"Scene":"{\"city_a\":{\"sceneName\":\"city_a\",\"slots\":[]}}"})");
    FileManager::Instance().SaveString(SaveFile::SAVE_PATH, save);
    Enter();
    // The save names the park but has an empty slot list. The ten slots come from the table, and
    // the first is open, so that the park can be played.
    EXPECT_EQ(SceneData::Current().slotDatas.size(), 10);
    EXPECT_FALSE(SceneData::Current().GetSlot(0)->isLock);
}

TEST_F(SavedGame, AResearchForAStarThatTheTableNoLongerHasIsDropped) {
    Enter();
    BuildingAbstractData& carousel = *SceneData::Current().GetBuildingData(100001);
    carousel.star = 1000000;
    // The end lies ten minutes ahead, so the research would still be running after the restart.
    // Were it already over, the empty task list below would prove nothing.
    carousel.starUpTime = TimeUtil::GetCurrentSec2019() + 600;
    game.Restart(60);
    Enter();
    const BuildingAbstractData& opened = *SceneData::Current().GetBuildingData(100001);
    EXPECT_TRUE(opened.GetStarCfg());
    // The building's own record and the task list are separate places, and the research has to be
    // gone from both. A task left behind would finish a research that the building no longer has.
    EXPECT_FALSE(StarResearch::IsRunning(opened));
    EXPECT_TRUE(RealTimeTaskManager::Instance().GetTask<BuildingStarUpTask>().empty());
}

// Three restores in a row: an overfull gauge before any fever comes back as exactly full, points
// gained after a fever come back as 0, and so does a gauge in a save whose player has already had
// fevers.
TEST_F(SavedGame, KeepsTheFeverGaugeOnlyUntilTheFirstFever) {
    constexpr const char* kPark = "city_a";
    Enter();
    const int full = FeverData::GetDoubleFeverValue(kPark);
    // A scene's first points are not capped, but the gauge that comes back is.
    FeverData::Instance().AddFeverValue(kPark, full * 10);
    game.Restart(60);
    Enter();
    EXPECT_EQ(FeverData::Instance().GetFeverValue(kPark), full);

    // Sending the event is enough to count as the first fever. The 3 points added afterwards are
    // therefore not there after the restart.
    Dispatch(MEvent_CircusFeverStart{.sceneName = kPark});
    FeverData::Instance().AddFeverValue(kPark, 3);
    game.Restart(60);
    Enter();
    EXPECT_EQ(FeverData::Instance().GetFeverValue(kPark), 0);

    // A save from before the gauge was given up after the first fever.
    const std::string older = Encode(R"({"Player":"{\"feverTimes\":3}","Fever":"{\"city_a\":4}"})");
    FileManager::Instance().SaveString(SaveFile::SAVE_PATH, older);
    // The player's feverTimes of 3 decides here: the first fever is past, so the saved 4 points
    // are dropped on reading.
    Enter();
    EXPECT_EQ(FeverData::Instance().GetFeverValue(kPark), 0);
}

// Puts the largest and smallest numbers of their types into a save. Adding to them, or subtracting
// them from the present time, would overflow, so they must be brought into a range that leaves
// room for sums.
TEST_F(SavedGame, NumbersAtTheEndOfTheirRangeDoNotWrapAround) {
    const std::string save = Encode(R"({
        "Player": "{\"gold\":9223372036854775807,\"feverTimes\":2147483647,\"saveTime\":\"-9223372036854775808\"}",
        "Scene": "{\"a\":{\"sceneName\":\"city_a\",\"lastSaveTime\":-9223372036854775808,\"enterTime\":3e38}}"})");
    FileManager::Instance().SaveString(SaveFile::SAVE_PATH, save);
    game.Start();
    EnterPark(game);
    // Below half the range, two such amounts can be added without overflow. Above 0 shows that the
    // value neither wrapped to a negative one nor was thrown away.
    EXPECT_THAT(PlayerData::Instance().gold, AllOf(Gt(0), Lt(INT64_MAX / 2)));
    EXPECT_THAT(PlayerData::Instance().feverTimes(), AllOf(Gt(0), Lt(INT32_MAX / 2)));
    // The time away is now minus lastSaveTime. With the smallest 64-bit number that is now plus
    // 2^63, more than the type can hold, and a wrapped result would be negative. The longest paid
    // absence is expected instead.
    EXPECT_EQ(SceneData::Current().idleTime, GlobalConfig::Instance().idleMaxTime) << "it has been a long absence";
    // 3e38 fits a float but no integer type used for times, so converting it unchecked would be
    // undefined.
    EXPECT_LT(SceneData::Current().enterTime, INT32_MAX);
}

// Checks the limits where the player sees them, in the texts of the HUD, and not in the data.
TEST_F(SavedGame, ShowsOnlyNumbersThatAGameCanReach) {
    struct Edit {
        // Both are pieces of JSON with their quotes already escaped, since they are pasted into a
        // record that is itself a text.
        const char* park;
        const char* player;
        // In the order coins, repute, gold, satisfaction, which is the order in which the texts
        // are read below and not that of the JSON.
        std::array<const char*, 4> shown;
    };
    // Negative amounts are shown as 0, satisfaction is held between 0 and 100, and huge amounts
    // stop at a greatest one. The last case is within range apart from its tiny cash: 12.5, 7 and
    // 70 come through unchanged, so the limits are not met by simply resetting the values.
    const Edit edits[] = {
        {R"(\"cash\":-100,\"repute\":-100,\"satisfaction\":1000)", R"(\"gold\":-100)", {"0", "0", "0", "100"}},
        {R"(\"cash\":-1e308,\"repute\":5e-324,\"satisfaction\":2147483647)",
         R"(\"gold\":-9223372036854775808)",
         {"0", "0", "0", "100"}},
        {R"(\"cash\":1e300,\"repute\":1e300,\"satisfaction\":-5)",
         R"(\"gold\":9223372036854775807)",
         {"1000cc", "1000cc", "2.3E", "0"}},
        {R"(\"cash\":5e-324,\"repute\":12.5,\"satisfaction\":70)", R"(\"gold\":7)", {"0", "12.5", "7", "70"}},
    };
    game.Launch();
    // Saved just now, so that the time away costs no satisfaction.
    const std::string now = std::to_string(TimeUtil::GetCurrentSec2019());
    for (const auto& [park, player, shown] : edits) {
        SCOPED_TRACE(park);
        // In the format, doubled braces give single ones, and the four holes take player, now,
        // park and now. The saveTime is written as a text and lastSaveTime as a number, the forms
        // in which these records hold them.
        const std::string save = Encode(
            fmt::format(R"({{"Player":"{{{},\"saveTime\":\"{}\"}}","Scene":"{{\"a\":{{\"sceneName\":\"city_a\",{},)"
                        R"(\"lastSaveTime\":{}}}}}"}})",
                        player, now, park, now));
        FileManager::Instance().SaveString(SaveFile::SAVE_PATH, save);
        game.Start();
        EnterPark(game);
        const std::array<std::string, 4> texts{game.GetText("UIHUD.textMoney"), game.GetText("UIHUD.textRepute"),
                                               game.GetText("UIHUD.textGold"),
                                               game.GetText("UIHUDSatisfaction.textSatisfaction")};
        EXPECT_THAT(texts, testing::ElementsAreArray(shown));
        // Quitting writes a save, so it has to happen before the next round stores its own.
        game.Quit();
    }
}

// Runs three times: with sound tables to make progress, with two broken ones, and with sound ones
// again. The middle run also quits, and so saves, which would make permanent whatever it had
// wrongly cut down.
TEST_F(SavedGame, ATableThatFailsToLoadCostsNoProgress) {
    Enter();
    SceneData::Current().level = 2;
    BuildingAbstractData* carousel = SceneData::Current().GetBuildingData(100001);
    carousel->level = 3;
    carousel->starUpTime = TimeUtil::GetCurrentSec2019() + 600;
    SceneData::Current().satisfaction = 95;
    // Differs from the present satisfaction of 95, so that a mix-up of the two would show.
    SceneData::Current().SetHistorySatisfaction(100);
    game.Quit();

    // A lone bracket is JSON that breaks off, so the table fails to load and offers no highest
    // level or limit. Holding the saved numbers to an empty table would bring the level of 2 down
    // to nothing.
    for (const char* table : {"park_level", "satisfaction"}) {
        UseTable(table, "[");
    }
    Enter();
    EXPECT_THAT(log.TakeErrors(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(SceneData::Current().level, 2);
    EXPECT_EQ(SceneData::Current().GetBuildingData(100001)->level, 3);
    EXPECT_EQ(SceneData::Current().slotDatas.size(), 10);
    EXPECT_EQ(SceneData::Current().satisfaction, 95);
    EXPECT_EQ(SceneData::Current().historySatisfaction(), 100);
    game.Quit();

    // With the tables back, the research must still be there after the save made without them.
    UseFixtureTables(assets);
    Enter();
    EXPECT_TRUE(StarResearch::IsRunning(*SceneData::Current().GetBuildingData(100001))) << "it was paid for";
    // Exactly one task: the research was restored in two starts and must not have been queued
    // twice.
    EXPECT_EQ(RealTimeTaskManager::Instance().GetTask<BuildingStarUpTask>().size(), 1);
}

// Stores broken bytes, starts, and expects three things: a new game, the very same bytes under
// another name, and an alert that tells the player where they are.
TEST_F(SavedGame, ADamagedOneIsKeptAsideAndANewGameStarts) {
    // The 9 gold marks the old player. Finding 0 after the start shows that nothing was taken
    // over, even where the Player record is sound and only another one is broken.
    const std::string sound = Encode(R"({"Player":"{\"gold\":9}"})");
    // The cases fail at different depths of decoding. Forty-four characters are a multiple of
    // four, so the cut save can still pass as Base64 and break later; 64 letters A are proper
    // Base64 for 48 zero bytes and fail only after that step. Further down come JSON that breaks
    // off, records of the wrong kind, and sound JSON with wrong types inside.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut short", sound.substr(0, 44)},
        {"not Base64", "\xEF\xBB\xBF*** save ***"},
        {"wrong key", Encode("{}", "another-16-bytes")},
        {"not GZip", std::string(64, 'A')},
        {"bad JSON", Encode(R"({"Player":)")},
        {"a record that is not a text", Encode(R"({"Player":{"gold":9}})")},
        {"a bad record", Encode(R"({"Player":"{\"gold\":9}","Achievement":"{"})")},
        {"a bad fever gauge", Encode(R"({"Player":"{\"gold\":9}","Fever":"{\"city_a\":\"full\"}"})")},
        {"wrong types", Encode(R"({"Player":"{\"gold\":9}","Scene":"{\"city_a\":{\"slots\":3}}"})")},
        {"a time that is not a number", Encode(R"({"Player":"{\"gold\":9,\"saveTime\":\"noon\"}"})")},
        {"two saves, one after the other", PipeThroughPublicTools(R"({"Player":"{\"gold\":9}"})", kTwoGZipMembers)},
        // Nested deep enough to overflow the stack wherever the value is copied.
        {"coins in arrays", Encode(R"({"Scene":"{\"city_a\":{\"cash\":)" + Nest(100000, "[", "", "]") + R"(}}"})")},
        {"coins in objects",
         Encode(R"({"Scene":"{\"city_a\":{\"cash\":)" + Nest(20000, R"({\"a\":)", "1", "}") + R"(}}"})")},
        {"a park in arrays", Encode(R"({"Scene":")" + Nest(100000, "[", "", "]") + R"("})")},
        {"an unknown record in arrays", Encode(R"({"Unknown":)" + Nest(100000, "[", "", "]") + R"(,"Player":"{}"})")},
        {"a fever gauge in arrays",
         Encode(R"({"Fever":"{\"city_a\":)" + Nest(100000, "[", "", "]") + R"(,\"city_b\":1}"})")},
    };

    int number = 0;
    for (const auto& [damage, bytes] : cases) {
        SCOPED_TRACE(damage);
        FileManager::Instance().SaveString(SaveFile::SAVE_PATH, bytes);
        Enter();
        // No gold and 1000 coins are what a new game starts with.
        EXPECT_EQ(PlayerData::Instance().gold, 0);
        EXPECT_EQ(SceneData::Current().cash(), 1000);

        // The number goes up with each damaged save, so those kept earlier are not overwritten:
        // the first is damaged-1, the second damaged-2.
        const std::string kept = FileManager::Instance().GetPath(fmt::format("crash_log.dat.damaged-{}", ++number));
        EXPECT_EQ((ResourceFile{.location = kept}.ReadAll()), bytes);
        game.Until("AlertBox");
        EXPECT_THAT(game.GetText("AlertBox.textContent"), testing::HasSubstr(kept));
    }
}

// A save that can't be opened may be perfectly sound, unlike a damaged one. So no new game may
// begin, since its first save would replace the old progress; the start ends and the folder stays
// untouched.
TEST_F(SavedGame, OneThatCannotBeOpenedEndsTheStartAndIsLeftAsItIs) {
    Enter();
    PlayerData::Instance().gold = 56;
    game.Quit();
    const fs::path save = game.GetDataFolder() / SaveFile::SAVE_PATH;
    const std::string saved = ResourceFile{.location = save}.ReadAll();
    // Listed beforehand, to show that the refused start neither set the save aside nor wrote a
    // file of its own.
    const std::set<std::string> files = ListFiles(game.GetDataFolder());

    fs::permissions(save, fs::perms::none);
    // Mode bits alone do not stop a process with root's rights, so the refused start runs inside
    // this helper.
    WithStrictPermissions([&] {
        game.Start();
        game.Tap("UIStartPage");
        game.Until("AlertBox.btnEnter");
        EXPECT_EQ(game.GetText("AlertBox.textTitle"), "Cannot open the save");
        EXPECT_EQ(game.GetText("AlertBox.textContent"), fmt::format("The save {} cannot be opened: Permission denied.\n"
                                                                    "The game closes, and the save stays as it is.",
                                                                    save.string()));
        // A mask above the box would catch the tap on its button, so it has to be gone first.
        game.UntilGone("LoadingMask");
        EXPECT_FALSE(SaveProcessor::IsInited());
        game.Tap("AlertBox.btnEnter");
        EXPECT_FALSE(game.IsRunning());
        EXPECT_TRUE(game.HasQuitFailed()) << "the refused start ends with a failure";
    });
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("The save ")));
    EXPECT_EQ(ListFiles(game.GetDataFolder()), files);
    // The rights must be given back before the bytes can be read and compared.
    fs::permissions(save, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ((ResourceFile{.location = save}.ReadAll()), saved);
    WithStrictPermissions([&] {
        Enter();
        EXPECT_EQ(PlayerData::Instance().gold, 56);
    });
}

// The alert quotes the path, so a long folder could push the text out of its box. Two lengths are
// tried: one that is quoted whole and one that has to be shortened in the middle.
TEST_F(SavedGame, OneThatCannotBeOpenedIsToldInAnAlertThatFitsAFolderOfAnyLength) {
    // The system's longest path is 4,096 bytes, with the save's name at the end.
    for (const char* language : {LanguageEnum::English, LanguageEnum::Chinese}) {
        for (const size_t length : {200, 4000}) {
            SCOPED_TRACE(fmt::format("{} characters in {}", length, language));
            // Made anew in each round, so that no round finds the save of another.
            const TemporaryFolder home;
            // Names too long for a line, and none longer than the system allows.
            std::string name;
            while (name.size() < 200) name += "shared-games-";
            name.resize(200);
            std::string folder = name;
            while (folder.size() < length) folder += "/" + name;
            // For 200 the folder is just the one name. For 4000 the loop ends at 4019 characters,
            // 20 names and 19 slashes, and the cut falls inside the last name.
            folder.resize(length);
            RunOptions options = game.options;
            options.dataFolder = home.GetPath() / folder;
            // A driver of its own, because the data folder is fixed by the options that it is made
            // with.
            Driver deep(options);
            deep.Start();
            deep.Tap("UIStartPage");
            deep.Until("the save is read", SaveProcessor::IsInited);
            // The second start can't read the save, yet its alert has to be in this language, so
            // the choice must be found outside the save.
            PlayerData::Instance().SetLanguage(language);
            deep.Quit();
            const fs::path save = deep.GetDataFolder() / SaveFile::SAVE_PATH;
            fs::permissions(save, fs::perms::none);
            WithStrictPermissions([&] {
                deep.Start();
                deep.Tap("UIStartPage");
                deep.Until("AlertBox.btnEnter");
                EXPECT_EQ(deep.GetText("AlertBox.textTitle"),
                          language == LanguageEnum::Chinese ? "无法打开存档" : "Cannot open the save");
                const std::string told = deep.GetText("AlertBox.textContent");
                // Both ends of the folder have to be readable, a hundred characters each, whether
                // or not the middle is left out.
                EXPECT_THAT(told, AllOf(HasSubstr(folder.substr(0, 100)), HasSubstr(folder.substr(length - 100))));
                // Compares two truths: the full path is in the text exactly when the folder has
                // 200 characters.
                EXPECT_EQ(told.find(save.string()) != std::string::npos, length == 200)
                    << "only a folder too long is abridged";
                EXPECT_FALSE(deep.Find("AlertBox.textContent").GetComponent<Text>()->IsOverflowing());
                deep.Tap("AlertBox.btnEnter");
            });
            EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("The save ")));
        }
    }
}

}  // namespace
