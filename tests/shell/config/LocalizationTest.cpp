/*
 * Checks how texts are translated, with the Chinese source string serving as the key. The fixture
 * fills the table with awkward rows: a repeated key, two keys with the same English text, an empty
 * translation and an escaped line break. English is in force until a test calls SpeakChinese.
 */
#include "engine/ui/Text.h"
#include "shell/GlobalData.h"
#include "shell/config/ChatConfig.h"
#include "shell/config/LocalizationConfig.h"
#include "shell/config/Translate.h"
#include "support/EngineTest.h"

namespace {

class Localization : public EngineTest {
protected:
    Localization() {
        // The doubled backslash leaves a backslash and an "n" in the loaded string. The table
        // turns the pair into a real line break, in key and text alike, which is why the lookup of
        // "上\n下" succeeds.
        texts.OnLoadCompleted(R"([{"src_string":"开始","text":"Start"}, {"src_string":"开始","text":"Begin"},
            {"src_string":"出发","text":"Start"}, {"src_string":"空","text":""},
            {"src_string":"上\\n下","text":"Up\\ndown"}, {"src_string":"{1}月{0}日","text":"{0}/{1}"}])");
    }

    static void SpeakChinese() { GlobalData::Instance().Language = LanguageEnum::Chinese; }

    LocalizationConfig& texts = LocalizationConfig::Instance();
};

TEST_F(Localization, EnglishFallsBackOnTheKeyAndChineseIsTheKey) {
    EXPECT_EQ(Tr("开始"), "Start");
    EXPECT_EQ(log.Count("same key in map : Begin"), 1);
    EXPECT_EQ(Tr("上\n下"), "Up\ndown");
    // An empty translation is treated like a missing key: Tr shows the key, but GetString gives ""
    // and HasString is false.
    for (const char* untranslated : {"空", "没有"}) {
        EXPECT_EQ(Tr(untranslated), untranslated);
        EXPECT_EQ(texts.GetString(untranslated), "");
        EXPECT_FALSE(texts.HasString(untranslated));
    }

    SpeakChinese();
    EXPECT_EQ(Tr("开始"), "开始");
    EXPECT_EQ(texts.GetString("没有"), "没有");
    EXPECT_TRUE(texts.HasString("没有"));
}

TEST_F(Localization, FillsInArgumentsOnceAndLeavesOtherBraces) {
    // The English text swaps the order of the arguments. 25.0 is written as 25, and the "{0}"
    // brought in by the second argument is not filled in again.
    EXPECT_EQ(Tr("{1}月{0}日", 25.0, "{0}"), "25/{0}");
    EXPECT_EQ(Tr("{0} {1} {x} {", 1), "1 {1} {x} {");
}

TEST_F(Localization, RelabelsAViewBothWaysHiddenLabelsIncluded) {
    const Ref<Node> view = Make(R"(<node><node active="false"><Text text="开始"/></node>
                                         <node><Text text="空"/></node><node><Text/></node></node>)");
    const auto labels = view->GetComponentsInChildren<Text>();
    texts.ReplaceUIString(view);
    EXPECT_EQ(labels[0]->GetText(), "Start");
    EXPECT_EQ(labels[1]->GetText(), "空");

    SpeakChinese();
    texts.ReplaceForSwitchLanguage(view);
    // Going back searches by the English text. "Start" belongs to two keys and the later row wins,
    // so the label does not return to its original "开始".
    EXPECT_EQ(labels[0]->GetText(), "出发");
    EXPECT_EQ(labels[2]->GetText(), "");
}

TEST_F(Localization, VisitorsOnlySayWhatThePlayerCanRead) {
    ChatConfig& chat = ChatConfig::Instance();
    chat.OnLoadCompleted(R"([{"style":1,"chatContent":"没有"}, {"style":1,"buildingID":7,"chatContent":"开始"}])");
    // Drops the line without a translation while English is in force; SwitchLanguage below brings
    // it back.
    chat.RemoveNoTranslateContent();
    EXPECT_EQ(chat.GetChatContent(1, 0), "");
    EXPECT_EQ(chat.GetChatContent(1, 7), "开始");

    SpeakChinese();
    chat.SwitchLanguage();
    EXPECT_EQ(chat.GetChatContent(1, 0), "没有");
}

}  // namespace
