/*
 * Writes tables and markup with known mistakes, runs the data checks on them and looks for the
 * expected complaint among the faults. FindFaults launches the game only after a test has written
 * its files, then hands it to the check with an empty list of findings. Faults are matched by part
 * of their text, so other faults in the same data do not matter.
 */
#include <fstream>
#include <iterator>

#include "dev/checks/Checks.h"
#include "support/GameData.h"
#include "support/GameTest.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

class TableChecks : public GameTest {
protected:
    std::vector<std::string> FindFaults(void (*check)(HeadlessApp&, Findings&)) {
        game.Launch();
        Findings findings;
        check(game, findings);
        return findings.faults;
    }
};

TEST_F(TableChecks, NameTheFileAndRecordOfEachKindOfFault) {
    struct Case {
        const char* table;
        const char* json;
        const char* fault;
    };
    // Records are counted from 1, so in the building_star case the complaint is about the second
    // of the two entries.
    const Case cases[] = {
        {"slot", R"([{"price":true}])", "config/slot.json: record 1: price"},
        {"map", R"([{"name":"city_a"}])", "config/map.json: record 1: unlockSort is missing"},
        {"citizen_res_config", R"([{"loadPath":"a","name":"a","hat":1}])", "record 1: hat is not a field"},
        {"citizen_res_config", R"([{"loadPath":"ghost"}])", "record 1: there is no ghost.xml"},
        {"building_star", R"([{"buildingId":100001}, {"buildingId":100001,"star":2}])", "record 2: rank 2"},
        {"park_level", R"([{"map":"city_a","condition":"12:100001:4"}])", "record 1: 100001 has no rank 4"},
        {"achievement", R"([{"map":"city_a","arguments":"1"}])", "record 1: a condition lacks an argument"},
        {"match", R"([{"storyID":99}])", "config/match.json: record 1: there is no story 99"},
    };
    for (const auto& [table, json, fault] : cases) {
        // Puts the sound tables back before one is replaced, so that the mistake of the previous
        // case is not found again.
        UseFixtureTables(assets);
        UseTable(table, json);
        EXPECT_THAT(FindFaults(CheckTables), Contains(HasSubstr(fault))) << json;
    }
}

TEST_F(TableChecks, FindATipThresholdWithoutAChance) {
    UseFixtureTables(assets);
    std::ifstream file(assets.GetPath() / "config/global.json");
    std::string tuning(std::istreambuf_iterator<char>(file), {});
    constexpr std::string_view kTwoChances = "20,50";
    // Cuts a list of two numbers down to one. If the text were not in the file, find would give
    // npos and replace would throw, so the test cannot go on with an unchanged table.
    UseTable("global", tuning.replace(tuning.find(kTwoChances), kTwoChances.size(), "20"));

    EXPECT_THAT(FindFaults(CheckTables), Contains(HasSubstr("fewer chances than tipsBonus1")));
}

TEST_F(TableChecks, FindTextsWithoutATranslationOrAGlyph) {
    // The first translation drops the argument {0}. The second contains U+E123, a private-use
    // character, for which no font is expected to have a glyph.
    UseTable("localization", R"([{"src_string":"{0}天","text":"days"}, {"src_string":"好","text":"\uE123"}])");
    UseTable("story", R"([{"dialog":"好"}, {"dialog":"未译"}])");
    assets.Write("UI/sample.xml", "<node>\n<Text text=\"标签\"/></node>");

    const auto faults = FindFaults(CheckTexts);
    // The last text is in none of the three inputs written above, so the check must also gather
    // texts from elsewhere.
    for (const char* fault :
         {"config/localization.json: record 1: the two texts take different arguments",
          "config/localization.json: record 2: no font has", "config/story.json: record 2: \"未译\" has no translation",
          "UI/sample.xml:2: \"标签\" has no translation", "\"大型设施\" has no translation"}) {
        EXPECT_THAT(faults, Contains(HasSubstr(fault)));
    }
    // This text has a translation, if one that cannot be drawn, so the story that uses it is not
    // at fault.
    EXPECT_THAT(faults, Not(Contains(HasSubstr("config/story.json: record 1"))));
}

}  // namespace
