/*
 * Checks that a disk fault breaks a save inside its folder and nowhere else, and that a fault
 * which cannot be set up is reported instead of hanging. SaveIn is the probe: it opens, writes,
 * syncs and renames, so each fault meets a call that it breaks. To imitate a kernel that lacks a
 * feature, Refuse puts a filter on a separate thread before WithDiskFault runs there, and the
 * message of the exception comes back through a promise.
 */
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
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
    // A write may take less than it was given. Under FileTooLarge, which lets a file grow to 100
    // bytes, the first call takes 100 of the 1000 and the second fails with EFBIG, so only a loop
    // meets the error.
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
            // Joined inside the work, since the fault ends when the work returns.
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
        // A draft left by the failed save does not matter, as O_TRUNC empties it.
        EXPECT_EQ(SaveIn(game.GetPath()), 0) << "once it has returned";
    }
}

/// A system call that the kernel refuses with EINVAL, when its second argument has this value.
struct Refusal {
    uint32_t call;
    // Compared with args[1], which is the flags of seccomp or the request of ioctl.
    uint32_t argument;
};

/// Has the kernel refuse the call for the rest of this thread's life, and in the threads that it starts.
void Refuse(const Refusal& refusal) {
    // The last two numbers of a jump are the steps to skip when the comparison holds and when it
    // does not. Another call skips 3 and another argument skips 1, both landing on the final
    // ALLOW, so adding a step means counting again.
    sock_filter steps[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, refusal.call, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[1])),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, refusal.argument, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EINVAL),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{static_cast<unsigned short>(std::size(steps)), steps};
    // The kernel lets a thread without CAP_SYS_ADMIN install a filter only after it has given up
    // gaining privileges.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1L, 0L, 0L, 0L) != 0 || syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter)) {
        throw std::system_error(errno, std::generic_category(), "seccomp");
    }
}

TEST(DiskFaults, FailAtOnceAndSayWhyWhereTheyCannotBeSetUp) {
    constexpr auto kPatience = std::chrono::seconds(10);
    // Shared with the thread that tries, which is left behind if it never ends.
    const auto home = std::make_shared<TemporaryFolder>();
    const std::filesystem::path loop = home->GetPath() / "loop";
    std::filesystem::create_directory_symlink(loop, loop);
    struct Case {
        const char* what;
        std::optional<Refusal> refusal;
        std::filesystem::path folder;
        std::string start;
        /// What is missing.
        std::string missing;
    };
    // Refusing the ioctl that sends answers makes the listener close, upon which the kernel fails
    // the filtered call with ENOSYS and RequireAnswers throws. The looping folder fails earlier,
    // while its path is resolved and before WithDiskFault starts a thread.
    const Case cases[] = {
        {"a kernel without user notification", Refusal{SYS_seccomp, SECCOMP_FILTER_FLAG_NEW_LISTENER}, home->GetPath(),
         "seccomp: Invalid argument. Disk faults need", "SECCOMP_FILTER_FLAG_NEW_LISTENER, Linux 5.0"},
        {"a kernel that cannot let a call go on", Refusal{SYS_ioctl, SECCOMP_IOCTL_NOTIF_SEND}, home->GetPath(),
         "seccomp: ", "SECCOMP_USER_NOTIF_FLAG_CONTINUE, Linux 5.5"},
        {"a folder that cannot be resolved", std::nullopt, loop / "data",
         "filesystem error: ", "Too many levels of symbolic links"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        auto failure = std::make_shared<std::promise<std::string>>();
        // A filter cannot be taken off a thread, so each case gets its own. The thread copies what
        // it uses, as it may outlive the loop and the test.
        std::thread([=, refusal = each.refusal, folder = each.folder] {
            try {
                if (refusal) Refuse(*refusal);
                WithDiskFault(DiskFault::FullDisk, folder, [&] { SaveIn(home->GetPath()); });
                // Reached when nothing was thrown, and matches no expected start.
                failure->set_value("nothing");
            } catch (const std::exception& thrown) {
                failure->set_value(thrown.what());
            }
        }).detach();
        std::future<std::string> told = failure->get_future();
        // The future of a promise, unlike that of std::async, does not wait when it is destroyed,
        // so a stuck thread fails the test instead of blocking it.
        ASSERT_EQ(told.wait_for(kPatience), std::future_status::ready) << "it waits for ever";
        EXPECT_THAT(told.get(), testing::AllOf(testing::StartsWith(each.start), testing::HasSubstr(each.missing)));
    }
}

}  // namespace
