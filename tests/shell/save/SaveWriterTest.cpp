#include <chrono>
#include <cstdlib>
#include <thread>

#include "framework/json/Json.h"
#include "shell/boot/CommonEventList.h"
#include "shell/player/PlayerData.h"
#include "shell/save/SaveDataProxy.h"
#include "support/SaveTest.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

class SaveOnDisk : public SaveTest {
protected:
    /// -1 when there is no save.
    static int64_t GetSavedGold() {
        const auto records = SaveFile().Read();
        return records ? Json::Parse<PlayerSaveData>(records->at(PLAYER_SAVE_KEY)).gold : -1;
    }

    static bool Eventually(const std::function<bool()>& holds) {
        for (int tries = 0; tries < 10000 && !holds(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return holds();
    }

    static void Earn(int64_t gold) {
        PlayerData::Instance().gold = gold;
        CommonEventList::SaveSoon();
    }

    /// A folder in the place of the temporary file makes every write fail.
    std::filesystem::path Obstacle() const { return data.GetPath() / "crash_log.dat.b"; }

    int RunShell(const std::string& command) const {
        return std::system(fmt::format("cd '{}' && {}", data.GetPath().string(), command).c_str());
    }
};
using SaveThread = SaveOnDisk;

TEST_F(SaveOnDisk, AFailedWriteIsReportedKeepsTheOldSaveAndIsTriedAgain) {
    Launch();
    CommonEventList::SaveNow();
    std::filesystem::create_directory(Obstacle());
    Earn(5);
    CommonEventList::SaveNow();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("save error: ")));
    EXPECT_EQ(log.Count("Save completed!"), 1);
    EXPECT_EQ(GetSavedGold(), 0);

    std::filesystem::remove(Obstacle());
    CommonEventList::SaveNow();
    EXPECT_EQ(GetSavedGold(), 5);
    EXPECT_FALSE(std::filesystem::exists(Obstacle()));
}

TEST_F(SaveOnDisk, OpensslAndGzipAgreeWithTheGameBothWays) {
    const std::string cipher =
        "openssl enc -aes-128-cbc -nopad -a -A -K 30313233343536373839616263646566 -iv "
        "66656463626139383736353433323130";
    data.Write("plain", R"({"Other":"{}","Player":"{\"gold\":42}"})");
    ASSERT_EQ(RunShell("gzip plain && truncate -s %16 plain.gz && " + cipher + " -in plain.gz -out crash_log.dat"), 0);
    Launch();
    EXPECT_EQ(PlayerData::Instance().gold, 42);

    Earn(43);
    CommonEventList::SaveNow();
    ASSERT_EQ(RunShell(cipher + " -d -in crash_log.dat | gzip -d > plain"), 0);
    EXPECT_THAT(FileManager::Instance().GetFileString("plain"),
                StartsWith(R"({"Other":"{}","Player":"{\"gold\":43,\"createTime\":)"));
}

TEST_F(SaveThread, ChangesAreGatheredAndWrittenEveryThirtySeconds) {
    Launch();
    Step(5);
    Earn(1);
    Step(23.5);
    EXPECT_EQ(log.Count("Thread Save Completed!"), 0);
    Step(0.5);
    EXPECT_TRUE(Eventually([] { return GetSavedGold() == 1; }));

    Earn(2);
    Step(11);
    Earn(3);
    Step(18.5);
    EXPECT_EQ(log.Count("Thread Save Completed!"), 1);
    Step(0.5);
    EXPECT_TRUE(Eventually([] { return GetSavedGold() == 3; }));

    Step(60);
    EXPECT_EQ(log.Count("Thread Save Completed!"), 2) << "nothing has changed";
}

TEST_F(SaveThread, AfterAFailureTheMainThreadTakesOver) {
    Launch();
    std::filesystem::create_directory(Obstacle());
    Step(30);
    ASSERT_TRUE(Eventually([&] { return log.Count("save error: ") == 1; }));
    log.TakeErrors();

    std::filesystem::remove(Obstacle());
    Earn(7);
    Step(30);
    EXPECT_EQ(log.Count("Save completed!"), 1);
    EXPECT_EQ(GetSavedGold(), 7);
}

TEST_F(SaveThread, AnOlderSnapshotNeverReplacesANewerSave) {
    const auto snapshot = [](uint64_t number) { return SaveSnapshot{{{"number", std::to_string(number)}}, number}; };
    const auto file = std::make_shared<SaveFile>();
    for (uint64_t number = 2; number <= 20; number += 2) {
        SaveDataProxy writer(file);
        writer.StartSave(snapshot(number - 1));
        file->Write(snapshot(number));
        writer.Stop();
        ASSERT_EQ(file->Read(), snapshot(number).records);
    }
    file->Write(snapshot(1));
    EXPECT_EQ(file->Read(), snapshot(20).records);
}

}  // namespace
