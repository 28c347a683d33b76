#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "dev/TemporaryFolder.h"
#include "support/DiskFaults.h"

namespace {

/// Writes, syncs and renames a file as a save does, and gives the first error, or 0 when all of it went through.
int SaveIn(const std::filesystem::path& folder) {
    const std::string draft = folder / "draft";
    const std::string done = folder / "done";
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return errno;
    const std::string content(1000, 'x');
    int error = 0;
    for (size_t written = 0; written < content.size() && error == 0;) {
        const ssize_t step = write(file, content.data() + written, content.size() - written);
        if (step < 0) {
            error = errno;
        } else {
            written += step;
        }
    }
    if (error == 0 && fsync(file) != 0) error = errno;
    close(file);
    if (error == 0 && std::rename(draft.c_str(), done.c_str()) != 0) error = errno;
    return error;
}

TEST(DiskFaults, ReachOnlyTheirFolderAndOnlyWhileTheirWorkRuns) {
    struct Case {
        DiskFault fault;
        int error;
    };
    const Case cases[] = {
        {DiskFault::FullDisk, ENOSPC}, {DiskFault::FileTooLarge, EFBIG}, {DiskFault::ReadOnlyFolder, EACCES},
        {DiskFault::FailingSync, EIO}, {DiskFault::FailingRename, EIO},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.fault));
        const TemporaryFolder game;
        const TemporaryFolder other;
        WithDiskFault(each.fault, game.GetPath(), [&] {
            EXPECT_EQ(SaveIn(game.GetPath()), each.error);
            std::thread([&] { EXPECT_EQ(SaveIn(game.GetPath()), each.error) << "in a thread that it starts"; }).join();
            EXPECT_EQ(SaveIn(other.GetPath()), 0);

            // The sanitizers tell whether memory is there by whether the kernel can write it into a pipe.
            void* unreadable = mmap(nullptr, 1, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            std::array<int, 2> ends{};
            ASSERT_NE(unreadable, MAP_FAILED);
            ASSERT_EQ(pipe2(ends.data(), O_CLOEXEC), 0);
            EXPECT_EQ(write(ends[1], unreadable, 1), -1);
            EXPECT_EQ(errno, EFAULT);
            close(ends[0]);
            close(ends[1]);
            munmap(unreadable, 1);
        });
        EXPECT_EQ(SaveIn(game.GetPath()), 0) << "once it has returned";
    }
}

}  // namespace
