#include "support/DiskFaults.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <future>
#include <optional>
#include <system_error>

namespace {

/// The calls of a system call that a filter refuses: those whose argument passes the jump's test against `value`.
/// The default passes every call.
struct ArgumentTest {
    uint32_t argument = 0;
    uint16_t jump = BPF_JGE;
    uint32_t value = 0;
};

/// Makes a system call fail for the rest of this thread's life.
void Refuse(uint32_t call, uint32_t error, ArgumentTest when = {}) {
    const auto argument = static_cast<uint32_t>(offsetof(seccomp_data, args) + when.argument * sizeof(uint64_t));
    sock_filter steps[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ, call, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argument),
        BPF_JUMP(BPF_JMP | when.jump, when.value, 0, 1),
        BPF_STMT(BPF_RET, SECCOMP_RET_ERRNO | error),
        BPF_STMT(BPF_RET, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{std::size(steps), steps};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1L, 0L, 0L, 0L) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
        throw std::system_error(errno, std::generic_category(), "seccomp");
    }
}

/// Takes from this thread the rights to pass over the permissions of files and folders.
void KeepToPermissions() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, rights) != 0) throw std::system_error(errno, std::generic_category(), "capget");
    for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        rights[CAP_TO_INDEX(right)].effective &= ~CAP_TO_MASK(right);
    }
    // Through the system call itself, which, unlike the library's calls that change users, stays with this thread.
    if (syscall(SYS_capset, &header, rights) != 0) throw std::system_error(errno, std::generic_category(), "capset");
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
                // Every file takes nothing more, while the standard streams still report.
                for (const uint32_t call : {SYS_write, SYS_writev, SYS_pwrite64}) {
                    Refuse(call, ENOSPC, {.argument = 0, .jump = BPF_JGE, .value = STDERR_FILENO + 1});
                }
                break;
            case DiskFault::FileTooLarge:
                limit.emplace();
                break;
            case DiskFault::ReadOnlyFolder:
                Refuse(SYS_openat, EACCES, {.argument = 2, .jump = BPF_JSET, .value = O_CREAT});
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
            case DiskFault::StrictPermissions:
                KeepToPermissions();
                break;
        }
        work();
    };
    std::async(std::launch::async, suffer).get();
}
