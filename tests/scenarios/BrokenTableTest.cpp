/*
 * Breaks one config table at a time and starts the game on it. A table the park depends on must
 * stop the loading with an alert and leave the save as it was; any other must let the park open,
 * pay for the time away and report the file once. The constructor makes a sound save first, then
 * each case goes through Break, a start of the game, its checks, a quit and Mend, so that damage
 * never adds up.
 */
#include "engine/assets/Resources.h"
#include "engine/platform/Settings.h"
#include "shell/save/SaveFile.h"
#include "shell/save/SaveProcessor.h"
#include "support/GameData.h"
#include "support/Nesting.h"
#include "support/ParkTest.h"
#include "world/scene/SceneData.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::StartsWith;

constexpr double kTimeAway = 3600;
constexpr std::string_view kCutShort = R"([{"index": 1, "na)";
// Damage only holds a view of its text, so this built string has to live as long as the tests do.
const std::string kNestedTooDeep = Nest(100000, "[", "", "]");
/// Whole tables that hold nothing to use.
constexpr std::string_view kNoRow = "[]";
constexpr std::string_view kBlankRow = "[{}]";

// Names a table without folder or extension, with the text to put in its place. Both members only
// point at text kept elsewhere.
struct Damage {
    const char* table;
    std::string_view json;
};

/// A park that has earned for an hour while the game was closed, and comes back with one table broken.
class BrokenTable : public ParkTest {
protected:
    // The park is saved with whole tables and then closed, so whatever goes wrong later comes from
    // the broken one.
    BrokenTable() {
        StartInPark({.attractions = {{0, kCarousel}}, .level = 2});
        game.Quit();
    }

    // Writes the table before the restart, so that the new start reads it. The game is left at the
    // start page, and the caller has to go on from there.
    void Break(const Damage& damage) {
        UseTable(damage.table, damage.json);
        game.Restart(kTimeAway);
    }
    /// Puts back the table that `Break` replaced.
    void Mend(const Damage& damage) {
        std::filesystem::remove(assets.GetPath() / fmt::format("config/{}.json", damage.table));
        UseFixtureTables(assets);
    }
    std::string ReadSaveFile() const {
        return ResourceFile{.location = game.GetDataFolder() / SaveFile::SAVE_PATH}.ReadAll();
    }
};

TEST_F(BrokenTable, ThatTheParkNeedsEndsTheLoadingWithAnAlertAndLeavesTheSaveAlone) {
    const std::string saved = ReadSaveFile();
    const Damage unreadable[] = {
        {"building_level", kCutShort},     {"map", kNestedTooDeep},
        {"building", kCutShort},           {"global", kNestedTooDeep},
        {"citizen_res_config", kCutShort}, {"achievement_condition", kCutShort},
        {"localization", kCutShort},       {"slot", kCutShort},
        {"building_star", kCutShort},      {"match", kCutShort},
    };
    std::vector<Damage> cases;
    for (const auto& [table, json] : unreadable) {
        // Each of the ten tables is tried unreadable, without rows and with a blank row, which
        // makes 30 starts.
        cases.insert(cases.end(), {{table, json}, {table, kNoRow}, {table, kBlankRow}});
    }
    for (const Damage& damage : cases) {
        // Cut to 20 characters, because the nested text alone has 100000 opening brackets.
        SCOPED_TRACE(fmt::format("{} as {}", damage.table, damage.json.substr(0, 20)));
        Break(damage);
        game.Tap("UIStartPage");
        game.Until("AlertBox.btnEnter");
        // Waits on after the alert has come up, so the checks below would notice a loading that
        // carried on behind it.
        game.Wait(5);
        const std::string path = fmt::format("config/{}.json", damage.table);
        EXPECT_EQ(game.GetText("AlertBox.textContent"), path);
        EXPECT_EQ(game.GetText("AlertBox.textTitle"), "Damaged files");
        EXPECT_EQ(game.GetText("AlertBox.btnEnter/Text"), "Quit");
        EXPECT_FALSE(game.IsVisible("LoadingMask"));
        EXPECT_FALSE(SaveProcessor::IsInited());
        EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith(path)));

        game.Tap("AlertBox.btnEnter");
        EXPECT_FALSE(game.IsRunning());
        EXPECT_TRUE(game.HasQuitFailed()) << "the refused start ends with a failure";
        // Compared as a whole, so even a changed time in the save would count as a difference.
        EXPECT_EQ(ReadSaveFile(), saved);
        Mend(damage);
    }

    // All the tables are back by now. The refused starts saved nothing, so this first good one
    // still finds the hour unpaid.
    RestartInPark(kTimeAway);
    EXPECT_THAT(SceneData::Current().idleCash, Gt(0)) << "the time away is still to be paid";
}

TEST_F(BrokenTable, AlertSpeaksChineseToAChinesePlayerWithoutTheTranslationTable) {
    // The constructor has quit the game, so it is launched once more to store the language before
    // Break restarts it.
    game.Launch();
    Settings::Instance().SetString("language", "Chinese");
    Settings::Instance().Save();
    // With the translation table itself unreadable, the Chinese words of the alert have to come
    // from somewhere else.
    Break({"localization", kCutShort});
    game.Tap("UIStartPage");
    game.Until("AlertBox.btnEnter");
    EXPECT_EQ(game.GetText("AlertBox.textTitle"), "文件已损坏");
    EXPECT_EQ(game.GetText("AlertBox.btnEnter/Text"), "退出游戏");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("config/localization.json")));
}

TEST_F(BrokenTable, ThatTheParkCanDoWithoutLetsItPlayOnWithTheTimeAwayPaid) {
    const std::pair<const char*, const char*> windows[] = {
        {"UIHUD.btnBook", "UIBuildingBook"},   {"UIHUD.btnDev", "UICircusDev"},
        {"UIHUD.btnPublic", "UICircusPublic"}, {"UIHUD.btnAchievement", "UIAchievement"},
        {"UIHUD.btnSettings", "UISetting"},    {"UIHUD.btnAddDiamond", "UIPay"},
    };
    // Two unreadable tables, then 13 without rows. Both circus_dev and story turn up in each form.
    std::vector<Damage> cases = {{"circus_dev", kCutShort}, {"story", kNestedTooDeep}};
    for (const char* table : {"circus_dev", "circus_dev_public", "achievement", "chat", "satisfaction", "park_level",
                              "unlock_function", "guide", "pay", "pay_exchange", "story", "cash", "cash_exchange"}) {
        cases.push_back({table, kNoRow});
    }
    for (const Damage& damage : cases) {
        SCOPED_TRACE(fmt::format("{} as {}", damage.table, damage.json.substr(0, 20)));
        const std::string path = fmt::format("config/{}.json", damage.table);
        // The log runs on through the cases and two tables come up twice, so only the lines added
        // by this case are counted.
        const int linesBefore = log.Count(path + ":");
        Break(damage);
        EnterPark(game);
        game.Until("UICircusIdle.btnClose");
        const double cash = SceneData::Current().cash();
        const double waiting = SceneData::Current().idleCash;
        EXPECT_THAT(waiting, Gt(0));
        Press("UICircusIdle.btnClose");
        EXPECT_EQ(SceneData::Current().idleCash, 0);
        // At least, not exactly: the open park may earn more between the two readings.
        EXPECT_GE(SceneData::Current().cash(), cash + waiting);

        for (const auto& [button, window] : windows) {
            SCOPED_TRACE(button);
            Press(button);
            EXPECT_TRUE(game.IsVisible(window));
            Press(fmt::format("{}.btnClose", window));
            EXPECT_FALSE(game.IsVisible(window));
        }
        // One line of the log says what is wrong with the file, whether the park could read it or not.
        EXPECT_EQ(log.Count(path + ":") - linesBefore, 1);
        // Holds for an empty list as well, so a table may be reported without an error, but no
        // error may name another file.
        EXPECT_THAT(log.TakeErrors(), Each(StartsWith(path)));
        game.Quit();
        Mend(damage);
    }
}

}  // namespace
