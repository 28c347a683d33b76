/*
 * Checks what the game needs from the system around it: quit signals, stored settings, the data
 * folder, the shape of the screen and the text of message boxes. The settings tests write files by
 * hand or through Save and then restart, so that what they read comes from disk. The signal tests
 * run in child processes, judged by how these end.
 */
#include "engine/platform/DataFolder.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/ScreenShape.h"
#include "engine/platform/Settings.h"
#include "support/EngineTest.h"
#include "support/Nesting.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

using SettingsTest = EngineTest;

// Checks two starting states. If a signal is ignored from the outset, neither way of answering may
// change that, and the process exits with 0. If not, the first signal is only noted, and the
// second, raised while EndAtOnce is in force, must kill the process by that same signal.
TEST(QuitSignals, LeaveOneThatTheGameWasStartedToIgnoreIgnored) {
    // Each in a process of its own, since a signal that has been noted stays noted.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int number : {SIGHUP, SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(number));
        // As under nohup: the game plays on, and a box waits on.
        EXPECT_EXIT(
            {
                std::signal(number, SIG_IGN);
                const QuitSignals noted(QuitSignals::Answer::Note);
                std::raise(number);
                const QuitSignals ending(QuitSignals::Answer::EndAtOnce);
                std::raise(number);
                std::_Exit(QuitSignals::HaveCome() ? 2 : 0);
            },
            testing::ExitedWithCode(0), "");
        // Otherwise it is noted, and at a box it ends the game.
        EXPECT_EXIT(
            {
                const QuitSignals noted(QuitSignals::Answer::Note);
                std::raise(number);
                if (!QuitSignals::HaveCome()) std::_Exit(2);
                const QuitSignals ending(QuitSignals::Answer::EndAtOnce);
                std::raise(number);
                std::_Exit(0);
            },
            testing::KilledBySignal(number), "");
    }
}

TEST_F(SettingsTest, WhatWasSavedSurvivesARestart) {
    Settings::Instance().SetFloat("volume", 0.3f);
    Settings::Instance().SetString("language", "中文");
    Settings::Instance().Save();
    Restart();
    EXPECT_EQ(Settings::Instance().GetFloat("volume"), 0.3f);
    EXPECT_EQ(Settings::Instance().GetString("language"), "中文");
    // The key holds a string, so asking for a number gives the default.
    EXPECT_EQ(Settings::Instance().GetFloat("language", 7), 7);
}

TEST_F(SettingsTest, ADamagedStoreGivesTheDefaults) {
    // Valid JSON nested 100000 deep, which could exhaust the stack of a parser that calls itself
    // for each level.
    const std::string deep = R"({"volume": 1, "deep": )" + Nest(100000, "[", "", "]") + "}";
    for (const std::string& content :
         std::initializer_list<std::string>{"", R"({"volume": 0.)", "[1]", R"({"volume": null})", "\xff\xfe", deep}) {
        data.Write("settings.json", content);
        Restart();
        // Only the start of the content is shown on failure, as the nested one is over 200000
        // characters long.
        EXPECT_FALSE(Settings::Instance().HasKey("volume")) << content.substr(0, 40);
    }
}

TEST_F(SettingsTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
    data.Write("settings.json", R"({"volume": 1})");
    // Makes a folder of the name that Save writes to first, so the write fails before the old file
    // is touched.
    data.Write("settings.json.new/in-the-way", "");
    Settings::Instance().SetFloat("volume", 0);
    Settings::Instance().Save();
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    Restart();
    EXPECT_EQ(Settings::Instance().GetFloat("volume"), 1);
}

TEST(DataFolder, AdmitsOneInstanceAtATimeAndKeepsTheDeviceId) {
    const TemporaryFolder home;
    const auto path = home.GetPath() / "new" / "data";
    // Held in an optional so that reset can release the folder in the middle of the test. The path
    // does not exist yet and has to be created.
    std::optional<DataFolder> first(std::in_place, path);
    const std::string id = first->GetDeviceId();
    EXPECT_THAT([&] { DataFolder second(path); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    first.reset();
    EXPECT_EQ(DataFolder(path).GetDeviceId(), id);
    EXPECT_NE(DataFolder(home.GetPath()).GetDeviceId(), id);
}

TEST(ScreenShape, PortraitWindowsAreFilledAndWideOnesGetSideBars) {
    EXPECT_EQ(FitScreen({540, 1260}), (Rect{{0, 0}, {540, 1260}}));
    EXPECT_EQ(FitScreen({600, 800}), (Rect{{0, 0}, {600, 800}}));
    // The screen is at most three quarters as wide as it is high: 1080 * 3 / 4 = 810, which leaves
    // (1920 - 810) / 2 = 555 on either side. At 600 by 800 the limit is just met, so there are no
    // bars.
    EXPECT_EQ(FitScreen({1920, 1080}), (Rect{{555, 0}, {1365, 1080}}));
    EXPECT_LT(ChooseWindowSize({1366, 768}).y, 700);
    EXPECT_EQ(ChooseWindowSize({3840, 2160}), Vec2(720, 1280));
}

TEST(ScreenShape, OnlyADrawableSizeIsRead) {
    EXPECT_EQ(ParseScreenSize("540x960"), Vec2(540, 960));
    // Covers missing parts, zero, a negative size, something left over at the end and a number too
    // large for 32 bits.
    for (const char* text : {"", "540", "540x", "x960", "0x0", "-540x960", "540x960x1", "540x99999999999"}) {
        EXPECT_THROW(ParseScreenSize(text), std::invalid_argument) << text;
    }
}

TEST(MessageBoxText, IsWrappedToFitASmallScreen) {
    const auto repeat = [](std::string_view text, int times) {
        std::string repeated;
        for (int i = 0; i < times; ++i) repeated += text;
        return repeated;
    };
    // A line holds 60 characters. The first one breaks after "/usr/share/fonts/" at 55, since
    // "truetype/" would make it 64. An é is two bytes in UTF-8, so counting bytes would break a
    // row of them after 30.
    const std::pair<std::string, std::string> cases[] = {
        // At spaces, and after a folder's slash.
        {"The font Quicksand Bold, installed as /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf, cannot be "
         "read: unknown file format.",
         "The font Quicksand Bold, installed as /usr/share/fonts/\ntruetype/quicksand/Quicksand-Bold.ttf, cannot be "
         "read:\nunknown file format."},
        // Inside a word that no line holds, counted in characters.
        {"Folder: /" + repeat("x", 70) + "/", "Folder: /\n" + repeat("x", 60) + "\n" + repeat("x", 10) + "/"},
        {repeat("é", 65), repeat("é", 60) + "\n" + repeat("é", 5)},
        // Its own line breaks stay, and so does a line that fits.
        {"Reason: the disk is full.\n\nFolder: /home/player/", "Reason: the disk is full.\n\nFolder: /home/player/"},
    };
    for (const auto& [text, wrapped] : cases) EXPECT_EQ(WrapForMessageBox(text), wrapped);
}
