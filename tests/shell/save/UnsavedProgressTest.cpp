/*
 * Makes the disk fail while a park is being played and checks that the player learns of it, that
 * the last good save survives, and that saving resumes once the disk recovers. Background saves
 * run on an interval, so the tests wait in multiples of it to let attempts happen inside or
 * outside a fault. What a save really holds is found out by killing the game and starting it
 * again, because an ordinary quit would save once more. Failures while playing appear in an alert
 * of the game, those at quitting in a message box of the desktop.
 */
#include "engine/assets/Resources.h"
#include "engine/ui/Text.h"
#include "framework/file/FileManager.h"
#include "shell/GlobalData.h"
#include "shell/player/PlayerData.h"
#include "shell/save/SaveFailureNotice.h"
#include "shell/save/SaveProcessor.h"
#include "support/DiskFaults.h"
#include "support/ParkTest.h"
#include "world/scene/SceneData.h"

namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;
using testing::Truly;

// In seconds. Waiting this long lets one background save take place.
constexpr double kSaveInterval = 30;

class UnsavedProgress : public ParkTest {
protected:
    /// A park that earns, saved and opened again in that language. Nothing has been saved in the background yet, so
    /// that the writer's thread starts under the fault that follows.
    void EnterSavedPark(const std::string& language) {
        StartInPark(
            {.attractions = {{0, kCarousel}}, .adjust = [language] { PlayerData::Instance().SetLanguage(language); }});
        // Counted before the restart and compared after it: an equal count means that the new run
        // has not yet saved in the background.
        const int handedOver = log.Count("Thread Save Completed!");
        RestartInPark();
        // A failed ASSERT leaves only this function; the test that called it goes on.
        ASSERT_EQ(log.Count("Thread Save Completed!"), handedOver) << "the writer's thread has started too early";
    }

    static double Coins() { return SceneData::Current().cash(); }

    // The bytes as they are on the disk, still encoded. They serve to tell whether the file has
    // changed, not what is in it.
    std::string ReadSave() const {
        return ResourceFile{.location = game.GetDataFolder() / SaveFile::SAVE_PATH}.ReadAll();
    }

    /// A crash and a start, so that the park has what the save kept and no more.
    void ReadBack() {
        game.Kill();
        game.Start();
        game.Tap("UIStartPage");
        game.Until("the save is read", SaveProcessor::IsInited);
    }
};

// Each case goes through fault, recovery, second fault and recovery. One alert is due per run of
// failures, and a save that succeeds in between makes the next failure news again.
TEST_F(UnsavedProgress, IsToldOnceInEitherLanguageAndSavedOnceTheDiskTakesItAgain) {
    struct Case {
        DiskFault fault;
        const char* language;
        const char* reason;
    };
    const Case cases[] = {
        {DiskFault::ReadOnlyFolder, LanguageEnum::English, "the folder does not allow writing"},
        {DiskFault::FullDisk, LanguageEnum::English, "the disk is full"},
        {DiskFault::ReadOnlyFolder, LanguageEnum::Chinese, "文件夹不允许写入"},
        {DiskFault::FullDisk, LanguageEnum::Chinese, "磁盘已满"},
        // A rarer failure gives the system's words, in a sentence of the player's language.
        {DiskFault::FailingSync, LanguageEnum::Chinese, "读写文件出错（Input/output error）"},
    };
    for (const auto& [fault, language, reason] : cases) {
        SCOPED_TRACE(reason);
        EnterSavedPark(language);
        const std::string saved = ReadSave();
        const auto told = AllOf(HasSubstr(reason), HasSubstr(game.GetDataFolder().string()));

        const double coins = Coins();
        WithDiskFault(fault, game.GetDataFolder(), [&] {
            // Several attempts fail in this time, yet a single alert is expected. The further
            // interval after it has been taken shows that the next failure does not raise another.
            game.Wait(3 * kSaveInterval);
            EXPECT_THAT(TakeAlert(), told);
            game.Wait(kSaveInterval);
            EXPECT_FALSE(game.IsVisible("AlertBox")) << "it is said once";
        });
        // Unlike the alert, the log gets a line for each failed attempt. Four intervals have
        // passed; three lines are asked for, which leaves room for where the first attempt falls.
        EXPECT_THAT(log.TakeErrors(), AllOf(SizeIs(Ge(3)), Each(StartsWith("save error: "))));
        // A failed attempt must leave the previous save whole, byte for byte.
        EXPECT_EQ(ReadSave(), saved);
        EXPECT_GT(Coins(), coins) << "play goes on";

        // One interval without the fault is enough for a new save, with no action by the player.
        game.Wait(kSaveInterval);
        EXPECT_NE(ReadSave(), saved);
        WithDiskFault(fault, game.GetDataFolder(), [&] {
            game.Wait(kSaveInterval);
            EXPECT_THAT(TakeAlert(), told) << "saving has failed again";
        });
        EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("save error: ")));

        // Taken before the last wait, so the save made during that wait holds at least this much.
        // Reading it back after a kill shows that it reached the disk.
        const double earned = Coins();
        game.Wait(kSaveInterval);
        EXPECT_FALSE(game.IsVisible("AlertBox")) << "a save that gets through says nothing";
        ReadBack();
        EXPECT_GE(Coins(), earned);
    }
}

TEST_F(UnsavedProgress, IsToldInAnAlertThatFitsAnyFolderInEitherLanguage) {
    // The longest words that the system has for a failure.
    const SaveOutcome failure{.isSaved = false, .error = std::make_error_code(std::errc::illegal_byte_sequence)};
    for (const char* language : {LanguageEnum::English, LanguageEnum::Chinese}) {
        // Started once for each language; both lengths are then tried in the same park.
        StartInPark({.adjust = [language] { PlayerData::Instance().SetLanguage(language); }});
        for (const size_t length : {200, 1000}) {
            SCOPED_TRACE(fmt::format("{} characters in {}", length, language));
            std::string folder = "/home/player/.local/share/";
            while (folder.size() < length) folder += "shared-games-";
            // One less than the length, as the closing slash is added next: 199 and 1 make 200.
            folder.resize(length - 1);
            folder += '/';

            FileManager& files = FileManager::Instance();
            const std::string dataFolder = files.GetPath("");
            // The folder doesn't exist and is only there to be quoted. The real path is put back
            // right after the notice has been given, before the game runs on and saves.
            files.SetFilePath(folder);
            // A new notice in each round, which has not told of any failure yet and so can't keep
            // quiet about this one.
            SaveFailureNotice().Hear(failure);
            files.SetFilePath(dataFolder);

            game.Until("AlertBox");
            EXPECT_FALSE(game.Find("AlertBox.textContent").GetComponent<Text>()->IsOverflowing());
            const std::string told = TakeAlert();
            EXPECT_THAT(told, AllOf(HasSubstr(folder.substr(0, 100)), HasSubstr(folder.substr(length - 100))));
            EXPECT_EQ(told.find(folder) != std::string::npos, length == 200) << "only a folder too long is abridged";
        }
    }
}

// Once the game is closing there is no screen left for an alert. The failure has to reach the
// player through the desktop, stand in the log too, and make the game end as failed.
TEST_F(UnsavedProgress, IsToldOfInABoxOfTheDesktopsWhenTheGameQuitsWithoutSaving) {
    struct Case {
        const char* way;
        // A plain function pointer, so the lambdas can't capture the fixture's game and are handed
        // it instead.
        void (*quit)(Driver&);
        DiskFault fault;
        const char* language;
        // With a whole interval, a background save has already failed before the quit; with 0, the
        // quit itself is the first to meet the fault.
        double secondsPlayed;
        const char* reason;
    };
    const Case cases[] = {
        {"closing the window", [](Driver& game) { game.Quit(); }, DiskFault::ReadOnlyFolder, LanguageEnum::English,
         kSaveInterval, "the folder does not allow writing"},
        {"the back key twice",
         [](Driver& game) {
             game.Back();
             game.Back();
         },
         DiskFault::FullDisk, LanguageEnum::Chinese, 0, "the disk is full"},
    };
    const auto isAscii = [](const std::string& text) {
        // The cast matters where char is signed: a byte of a Chinese character would be negative
        // there and pass as less than 0x80.
        return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.way);
        EnterSavedPark(each.language);
        // The quit lies inside the fault, so its final save fails as well.
        WithDiskFault(each.fault, game.GetDataFolder(), [&] {
            game.Wait(each.secondsPlayed);
            each.quit(game);
        });
        ASSERT_FALSE(game.IsRunning());
        const auto lost = AllOf(HasSubstr("the progress since the last save is lost"), HasSubstr(each.reason),
                                HasSubstr(game.GetDataFolder().string()));
        // Said in the log as well, for when no box can be shown or once it has been closed.
        const auto told = AllOf(StartsWith("The game could not save"), Not(HasSubstr("\n")), lost);
        // The loss is logged once, however many attempts failed before, and no other kind of error
        // may appear.
        EXPECT_THAT(log.TakeErrors(), AllOf(Contains(told).Times(1), Each(AnyOf(StartsWith("save error: "), told))));
        // The desktop's fonts may lack Chinese, so the box is in English for every player.
        EXPECT_THAT(game.device.messages, ElementsAre(AllOf(StartsWith("Progress not saved\n"), lost, Truly(isAscii))));
        EXPECT_TRUE(game.HasQuitFailed()) << "the game ends with a failure";

        // The box of the failed quit would otherwise still be in the list when the good quit is
        // checked.
        game.device.messages.clear();
        game.Start();
        EnterPark(game);
        game.Quit();
        EXPECT_THAT(game.device.messages, IsEmpty()) << "a quit that saves says nothing";
        EXPECT_FALSE(game.HasQuitFailed());
    }
}

}  // namespace
