#include "engine/assets/Resources.h"
#include "framework/file/FileManager.h"
#include "shell/GlobalData.h"
#include "shell/player/PlayerData.h"
#include "shell/save/SaveProcessor.h"
#include "support/DiskFaults.h"
#include "support/ParkTest.h"
#include "world/scene/SceneData.h"

namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr double kSaveInterval = 30;

class UnsavedProgress : public ParkTest {
protected:
    /// A park that earns, saved and opened again in that language. Nothing has been saved in the background yet, so
    /// that the writer's thread starts under the fault that follows.
    void EnterSavedPark(const std::string& language) {
        StartInPark(
            {.attractions = {{0, kCarousel}}, .adjust = [language] { PlayerData::Instance().SetLanguage(language); }});
        const int handedOver = log.Count("Thread Save Completed!");
        RestartInPark();
        ASSERT_EQ(log.Count("Thread Save Completed!"), handedOver) << "the writer's thread has started too early";
    }

    static double Coins() { return SceneData::Current().cash(); }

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
            game.Wait(3 * kSaveInterval);
            EXPECT_THAT(TakeAlert(), told);
            game.Wait(kSaveInterval);
            EXPECT_FALSE(game.IsVisible("AlertBox")) << "it is said once";
        });
        EXPECT_THAT(log.TakeErrors(), AllOf(SizeIs(Ge(3)), Each(StartsWith("save error: "))));
        EXPECT_EQ(ReadSave(), saved);
        EXPECT_GT(Coins(), coins) << "play goes on";

        game.Wait(kSaveInterval);
        EXPECT_NE(ReadSave(), saved);
        WithDiskFault(fault, game.GetDataFolder(), [&] {
            game.Wait(kSaveInterval);
            EXPECT_THAT(TakeAlert(), told) << "saving has failed again";
        });
        EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("save error: ")));

        const double earned = Coins();
        game.Wait(kSaveInterval);
        EXPECT_FALSE(game.IsVisible("AlertBox")) << "a save that gets through says nothing";
        ReadBack();
        EXPECT_GE(Coins(), earned);
    }
}

TEST_F(UnsavedProgress, IsToldOfInABoxOfTheDesktopsWhenTheGameQuitsWithoutSaving) {
    struct Case {
        const char* way;
        void (*quit)(Driver&);
        DiskFault fault;
        const char* language;
        double secondsPlayed;
        const char* lost;
    };
    const Case cases[] = {
        {"closing the window", [](Driver& game) { game.Quit(); }, DiskFault::ReadOnlyFolder, LanguageEnum::English,
         kSaveInterval, "the progress since the last save is lost"},
        {"the back key twice",
         [](Driver& game) {
             game.Back();
             game.Back();
         },
         DiskFault::FullDisk, LanguageEnum::Chinese, 0, "上次存档后的进度已经丢失"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.way);
        EnterSavedPark(each.language);
        WithDiskFault(each.fault, game.GetDataFolder(), [&] {
            game.Wait(each.secondsPlayed);
            each.quit(game);
        });
        ASSERT_FALSE(game.IsRunning());
        EXPECT_THAT(log.TakeErrors(), Each(StartsWith("save error: ")));
        // The desktop's fonts may lack Chinese, so the box always says it in English as well.
        EXPECT_THAT(game.device.messages,
                    ElementsAre(AllOf(HasSubstr(each.lost), HasSubstr("the progress since the last save is lost"),
                                      HasSubstr(game.GetDataFolder().string()))));

        game.device.messages.clear();
        game.Start();
        EnterPark(game);
        game.Quit();
        EXPECT_THAT(game.device.messages, IsEmpty()) << "a quit that saves says nothing";
    }
}

}  // namespace
