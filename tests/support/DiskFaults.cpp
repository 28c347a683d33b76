#include "support/DiskFaults.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <future>
#include <optional>
#include <system_error>

namespace {

/// Makes a system call fail for the rest of this thread's life. With `flags`, only when its third argument has one.
void Refuse(uint32_t call, uint32_t error, uint32_t flags = 0) {
    sock_filter steps[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ, call, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JSET, flags, 0, flags != 0),
        BPF_STMT(BPF_RET, SECCOMP_RET_ERRNO | error),
        BPF_STMT(BPF_RET, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{std::size(steps), steps};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1L, 0L, 0L, 0L) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
        throw std::system_error(errno, std::generic_category(), "seccomp");
    }
}

/// While it lives, a write stops part of the way through a save, and the next one fails.
class FileSizeLimit {
public:
    FileSizeLimit() {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{kBytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    static constexpr rlim_t kBytes = 100;

    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit _before{};
};

}  // namespace

void WithDiskFault(DiskFault fault, const std::function<void()>& work) {
    const auto suffer = [&] {
        std::optional<FileSizeLimit> limit;
        switch (fault) {
            case DiskFault::FullDisk:
                limit.emplace();
                break;
            case DiskFault::ReadOnlyFolder:
                Refuse(SYS_openat, EACCES, O_CREAT);
                break;
            case DiskFault::FailingSync:
                Refuse(SYS_fsync, EIO);
                break;
            case DiskFault::FailingRename:
#ifdef SYS_rename
                Refuse(SYS_rename, EIO);
#endif
                Refuse(SYS_renameat, EIO);
                break;
        }
        work();
    };
    std::async(std::launch::async, suffer).get();
}
