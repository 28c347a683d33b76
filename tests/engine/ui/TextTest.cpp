/*
 * Checks how labels break into lines, shrink, overflow, size the groups around them and appear
 * letter by letter. Chinese characters are as wide as the font size, which lets the expected
 * widths be worked out by hand. Where minSize equals fontSize a text cannot shrink, so only its
 * line breaks can make it fit.
 */
#include "engine/ui/Text.h"

#include "UiTest.h"
#include "engine/ui/Typewriter.h"

namespace {

using Labels = UiTest;

/// The lines, with a bar after each.
std::u32string LinesOf(const Text& text) {
    std::u32string lines;
    const TextLayout& layout = text.GetTextLayout();
    for (const TextLayout::Line& line : layout.GetLines()) {
        // Lines hold index ranges into the letters of the whole text, with the end left out. Tags
        // are not among the letters.
        for (size_t i = line.begin; i < line.end; ++i) lines += layout.GetLetters()[i].character;
        lines += U'|';
    }
    return lines;
}

TEST_F(Labels, WrapAtSpacesAndBetweenChineseCharacters) {
    // Four Chinese characters wide.
    Show(R"(<node name="label" size="80 0"><Text fontSize="20" minSize="20"/></node>)");
    // A comma may not begin a line, so 临 moves down with it. A path may break after a slash, but
    // 10/30 stays whole. With 团 at size 40 the first line is 20 + 20 + 40 = 80, an exact fit. An
    // unknown tag such as <b> is shown as text.
    const std::pair<std::string, std::u32string> cases[] = {
        {"big top park", U"big top |park|"},
        {"欢迎来到马戏团", U"欢迎来到|马戏团|"},
        {"欢迎光临，朋友", U"欢迎光|临，朋友|"},
        {"/park/saves", U"/park/|saves|"},
        {"top 10/30", U"top |10/30|"},
        {"a\n\nb", U"a\n|\n|b|"},
        {"<color=#ff0000>马戏</color><size=40>团</size>长", U"马戏团|长|"},
        {"a<b>", U"a<b>|"},
    };
    Text& text = Get<Text>("label");
    for (const auto& [source, lines] : cases) {
        text.SetText(source);
        EXPECT_EQ(LinesOf(text), lines) << source;
    }
}

TEST_F(Labels, ShrinkToFitAndReportWhatCannotBeShown) {
    Show(R"(<node name="label" size="100 30"><Text fontSize="30" minSize="20" text="欢迎光临"/></node>)");
    Text& text = Get<Text>("label");
    // Four characters at 30 need 120. Only 100 is there, so the size drops to 25.
    EXPECT_NEAR(text.GetTextLayout().GetScale(), 25.0 / 30, 1e-5);
    EXPECT_FALSE(text.IsOverflowing());

    text.SetText("欢迎来到马戏团 \U0001F3AA");
    // Seven characters at the smallest size, 20, need 140 and so two lines, which do not fit into
    // a height of 30.
    EXPECT_TRUE(text.IsOverflowing());
    EXPECT_EQ(text.FindMissingGlyphs(), "\U0001F3AA");
}

TEST_F(Labels, BreakAWordTooLongForALineOnlyWhereAllowed) {
    Show(R"(<node name="whole" size="80 0"><Text fontSize="20" minSize="20"/></node>
            <node name="broken" size="80 0"><Text fontSize="20" minSize="20" breakWords="true"/></node>)");
    for (const char* name : {"whole", "broken"}) Get<Text>(name).SetText("/home/bigtopparkplayer/");
    EXPECT_TRUE(Get<Text>("whole").IsOverflowing());
    const Text& broken = Get<Text>("broken");
    // The node's height of 0 sets no limit, so three or more lines are no overflow.
    EXPECT_FALSE(broken.IsOverflowing());
    EXPECT_EQ(broken.GetTextLayout().GetScale(), 1) << "it need not shrink";
    EXPECT_GE(broken.GetTextLayout().GetLines().size(), 3u);
    EXPECT_LE(broken.GetTextLayout().GetSize().x, 80);
}

TEST_F(Labels, GrowTheGroupsAroundThem) {
    Show(R"(<node name="row"><Row fit="both" spacing="10" padding="5"/>
              <node size="40"/><node size="99" active="false"/><label name="label" fontSize="20" fit="both"/>
            </node>)");
    Get<Text>("label").SetText("马戏团");
    Step();
    // 5 + 40 + 10 + 60 + 5 = 120. The inactive node adds neither its width nor a gap.
    EXPECT_EQ(canvas->Find("row")->GetSize(), Vec2(120, 50));
    // The row begins at 300, so the label runs from 355 to 415.
    EXPECT_EQ(CenterOf("label"), Vec2(360 + 25, 640));
}

TEST_F(Labels, TypewriterCountsCharactersButNotTags) {
    Show(R"(<label name="label"><Typewriter speed="10"/></label>)");
    Typewriter& typewriter = Get<Typewriter>("label");
    typewriter.Play("<color=red>马戏</color>团!");
    Run(0.25);
    // Two and a half characters are due after 0.25 seconds, and only whole ones appear.
    EXPECT_EQ(Get<Text>("label").visibleCharacters, 2);
    EXPECT_TRUE(typewriter.IsTyping());
    Run(0.2);
    // The four characters are done after 0.4 seconds, which would not be so if the tags counted.
    EXPECT_FALSE(typewriter.IsTyping());
}

}  // namespace
