/*
 * Tests saving against real files, with faults, kills and races. SaveNow writes at once on the
 * calling thread, while SaveSoon marks a change that a writer thread stores when its interval is
 * over. Both go through a draft file that replaces the save once complete, so a failure leaves the
 * previous save readable. The amount of gold serves as a version number: reading it back tells
 * which save is on the disk.
 */
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <future>
#include <random>
#include <thread>

#include "framework/json/Json.h"
#include "shell/boot/CommonEventList.h"
#include "shell/player/PlayerData.h"
#include "shell/save/SaveDataProxy.h"
#include "support/DiskFaults.h"
#include "support/SaveTest.h"

using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class SaveOnDisk : public SaveTest {
protected:
    /// -1 when there is no save.
    static int64_t GetSavedGold() {
        const auto records = SaveFile().Read();
        return records ? Json::Parse<PlayerSaveData>(records->at(PLAYER_SAVE_KEY)).gold : -1;
    }

    // Waits for the writer thread in real time, which the test clock does not control: about ten
    // seconds at least, then one last look.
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

    /// Saves one diamond more each time, with either writer, and tells how many have reached the disk.
    [[noreturn]] void SaveUntilKilled(std::minstd_rand random, std::atomic<int64_t>& savedGold) noexcept {
        // savedGold takes the amount just stored before gold moves on, so it never runs ahead of
        // the disk. It may lag by one save when the kill falls between the two.
        for (int64_t gold = savedGold + 1;; savedGold = gold++) {
            Earn(gold);
            if (random() % 2 == 0) {
                CommonEventList::SaveNow();
            } else {
                Step(30);
                // Ends the child with SIGABRT, as does an exception leaving this noexcept
                // function. The parent expects SIGKILL and so notices either.
                if (!Eventually([&] { return GetSavedGold() == gold; })) std::abort();
            }
        }
    }

    // Runs in the test's data folder. For a pipeline, the status is that of its last command.
    int RunShell(const std::string& command) const {
        return std::system(fmt::format("cd '{}' && {}", data.GetPath().string(), command).c_str());
    }
};
using SaveThread = SaveOnDisk;

TEST_F(SaveOnDisk, ADiskFaultIsReportedKeepsTheOldSaveAndSavingResumesAfterIt) {
    const std::pair<DiskFault, int> cases[] = {
        {DiskFault::FullDisk, ENOSPC}, {DiskFault::FileTooLarge, EFBIG}, {DiskFault::ReadOnlyFolder, EACCES},
        {DiskFault::FailingSync, EIO}, {DiskFault::FailingRename, EIO},
    };
    for (const auto& [fault, error] : cases) {
        SCOPED_TRACE(static_cast<int>(fault));
        Launch();
        Earn(1);
        CommonEventList::SaveNow();
        // The log goes on growing from case to case, so the counts are compared with these
        // starting values.
        const int completed = log.Count("Save completed!");
        const int failed = log.Count("save error: ");

        WithDiskFault(fault, data.GetPath(), [&] {
            Earn(2);
            Step(30);
            // The writer thread has to fail before SaveNow is tried; otherwise the two expected
            // errors could not be told apart from one writer failing twice.
            Eventually([&] { return log.Count("save error: ") > failed; });
            CommonEventList::SaveNow();
        });
        const auto report = AllOf(StartsWith("save error: "), HasSubstr(std::generic_category().message(error)));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(report, report)) << "one from each writer";
        EXPECT_EQ(log.Count("Save completed!"), completed);
        EXPECT_EQ(GetSavedGold(), 1);

        // No waiting is needed from here on: after a failure the save is written within the step
        // itself, on the main thread.
        Step(30);
        EXPECT_EQ(log.Count("Save completed!"), completed + 1) << "the main thread has taken over";
        EXPECT_EQ(GetSavedGold(), 2) << "the failed save is still due, with nothing changed since";

        Earn(3);
        Step(30);
        EXPECT_EQ(GetSavedGold(), 3);
        // The draft must not be left lying beside the save.
        EXPECT_FALSE(FileManager::Instance().Exist("crash_log.dat.b"));
    }
}

TEST_F(SaveOnDisk, AKillAtAnyMomentLeavesTheOldSaveOrTheNewOne) {
    constexpr int kKills = 200;
    constexpr int kLongestLifeInMicroseconds = 10'000;
    using Shared = std::atomic<int64_t>;
    // Shared memory, because a forked child otherwise writes to its own copy and the parent would
    // never see savedGold change.
    void* page = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(page, MAP_FAILED);
    Shared& savedGold = *new (page) Shared;
    std::minstd_rand random;

    Launch();
    for (int kills = 1; kills <= kKills; ++kills) {
        // Starts again from what was really loaded, which can be one more than the last child had
        // noted.
        const int64_t loadedGold = savedGold = PlayerData::Instance().gold;
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        // The child gets a copy of the generator. The parent draws from its own below, so the next
        // child starts from another state and mixes the writers differently.
        if (game == 0) SaveUntilKilled(random, savedGold);

        // The kill must hit a child that is already saving, so at least one save has to be
        // complete before the random delay of up to 10 ms begins.
        const bool isSaving = Eventually([&] { return savedGold > loadedGold; });
        std::this_thread::sleep_for(std::chrono::microseconds(random() % kLongestLifeInMicroseconds));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(isSaving);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
        ASSERT_NO_THROW(SaveFile().Read()) << "after kill " << kills;

        Launch();
        // With 6 noted, a kill during the next save leaves 6, or 7 if the file was already
        // replaced but savedGold not yet updated. Anything else is a lost or damaged save.
        ASSERT_THAT(PlayerData::Instance().gold, AnyOf(savedGold.load(), savedGold + 1)) << "after kill " << kills;
    }
    munmap(page, sizeof(Shared));
}

TEST_F(SaveOnDisk, OpensslAndGzipAgreeWithTheGameBothWays) {
    const std::string cipher =
        "openssl enc -aes-128-cbc -nopad -a -A -K 30313233343536373839616263646566 -iv "
        "66656463626139383736353433323130";
    data.Write("plain", R"({"Other":"{}","Player":"{\"gold\":42}"})");
    // Without padding the cipher takes whole blocks of 16 bytes, so truncate fills the archive up
    // with zeros: 61 bytes would become 64. The options -a -A make the result base64 on a single
    // line.
    ASSERT_EQ(RunShell("gzip plain && truncate -s %16 plain.gz && " + cipher + " -in plain.gz -out crash_log.dat"), 0);
    Launch();
    EXPECT_EQ(PlayerData::Instance().gold, 42);

    Earn(43);
    CommonEventList::SaveNow();
    ASSERT_EQ(RunShell(cipher + " -d -in crash_log.dat | gzip -d > plain"), 0);
    // The record "Other" has to survive the launch and the save along with the player's own.
    EXPECT_THAT(FileManager::Instance().GetFileString("plain"),
                StartsWith(R"({"Other":"{}","Player":"{\"gold\":43,\"createTime\":)"));
}

TEST_F(SaveThread, ChangesAreGatheredAndWrittenEveryThirtySeconds) {
    Launch();
    Step(5);
    Earn(1);
    // The interval does not start with the change: gold earned after 5 s is written 24 s later,
    // not 30.
    Step(23.5);
    EXPECT_EQ(log.Count("Thread Save Completed!"), 0);
    Step(0.5);
    EXPECT_TRUE(Eventually([] { return GetSavedGold() == 1; }));

    Earn(2);
    // 11 + 18.5 + 0.5 makes 30 s since the last write. The second change does not restart the
    // interval, and both go out in one write that holds the newer amount.
    Step(11);
    Earn(3);
    Step(18.5);
    EXPECT_EQ(log.Count("Thread Save Completed!"), 1);
    Step(0.5);
    EXPECT_TRUE(Eventually([] { return GetSavedGold() == 3; }));

    Step(60);
    EXPECT_EQ(log.Count("Thread Save Completed!"), 2) << "nothing has changed";
}

TEST_F(SaveThread, AnOlderSnapshotNeverReplacesANewerSave) {
    const auto snapshot = [](uint64_t number) { return SaveSnapshot{{{"number", std::to_string(number)}}, number}; };
    const auto file = std::make_shared<SaveFile>();
    // Races the writer thread with an older snapshot against a direct write of a newer one, ten
    // times over. Whichever comes first, the higher number must be in the file once the writer has
    // stopped.
    for (uint64_t number = 2; number <= 20; number += 2) {
        SaveDataProxy writer(file);
        writer.StartSave(snapshot(number - 1));
        file->Write(snapshot(number));
        writer.Stop();
        ASSERT_EQ(file->Read(), snapshot(number).records);
    }
    // Even without a race, a write with a lower number than the stored one changes nothing.
    file->Write(snapshot(1));
    EXPECT_EQ(file->Read(), snapshot(20).records);
}

TEST_F(SaveThread, AWriteHeldUpByTheDiskKeepsNoFrameWaiting) {
    const auto file = std::make_shared<SaveFile>();
    // Opening a pipe for writing waits for a reader, as a write to a disk that has stopped answering waits.
    const std::string draft = FileManager::Instance().GetPath("crash_log.dat.b");
    // The pipe takes the place of the draft, so the writer thread gets stuck as soon as it opens
    // it.
    ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0);
    SaveDataProxy writer(file);
    writer.StartSave({{{"a", "1"}}, 1});
    // Gives the writer time to reach the pipe; asked any earlier, the question might be answered
    // before the write is stuck.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    // What the main thread asks in every frame.
    auto asked = std::async(std::launch::async, [&] { return file->TakeOutcome(); });
    EXPECT_EQ(asked.wait_for(std::chrono::seconds(1)), std::future_status::ready);
    // Opening the reading end lets the writer go on. This has to come before the wait and Stop,
    // which might otherwise never return.
    std::ifstream(draft).get();
    asked.wait();
    writer.Stop();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("save error: ")));
}

}  // namespace
