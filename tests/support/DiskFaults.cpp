#include "support/DiskFaults.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

/// How far a file may grow under `DiskFault::FileTooLarge`.
constexpr uint64_t kLargestFile = 100;
/// The most parts that one write may gather.
constexpr size_t kMostParts = 1024;
constexpr uint64_t kPage = 4096;

/// The system calls that a fault breaks, and how.
struct Breakage {
    std::vector<uint32_t> calls;
    int error = 0;
};

Breakage BreakageOf(DiskFault fault) {
    switch (fault) {
        case DiskFault::FullDisk:
            return {{SYS_write, SYS_writev, SYS_pwrite64}, ENOSPC};
        case DiskFault::FileTooLarge:
            return {{SYS_write, SYS_writev, SYS_pwrite64}, EFBIG};
        case DiskFault::ReadOnlyFolder:
            return {{SYS_openat}, EACCES};
        case DiskFault::FailingSync:
            return {{SYS_fsync}, EIO};
        case DiskFault::FailingRename:
#ifdef SYS_rename
            return {{SYS_rename, SYS_renameat}, EIO};
#else
            return {{SYS_renameat}, EIO};
#endif
    }
    throw std::invalid_argument("no such disk fault");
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

/// Has the kernel hand the calls to the returned listener, for the rest of this thread's life and for the threads that
/// it starts, before it carries them out.
int HandOver(const std::vector<uint32_t>& calls) {
    std::vector<sock_filter> steps{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const uint32_t call : calls) {
        steps.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1));
        steps.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
    }
    steps.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter{static_cast<unsigned short>(steps.size()), steps.data()};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1L, 0L, 0L, 0L) != 0)
        throw std::system_error(errno, std::generic_category(), "prctl");
    const long listener = syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &filter);
    if (listener < 0) {
        const std::system_error failure(errno, std::generic_category(), "seccomp");
        if (failure.code().value() != EINVAL) throw failure;
        throw std::runtime_error(std::string(failure.what()) +
                                 ". Disk faults need a kernel that hands filtered calls to a listener "
                                 "(SECCOMP_FILTER_FLAG_NEW_LISTENER, Linux 5.0).");
    }
    return static_cast<int>(listener);
}

/// Makes one of the calls that the listener is asked about, on no file, and throws unless the listener could let it go
/// on. A listener that cannot answer has closed, and then the kernel refuses the call for want of one.
void RequireAnswers(uint32_t call) {
    if (syscall(call, -1, 0, 0, 0) == -1 && errno == ENOSYS) {
        throw std::runtime_error(
            "seccomp: the kernel would not let a filtered call go on. Disk faults need a kernel that does "
            "(SECCOMP_USER_NOTIF_FLAG_CONTINUE, Linux 5.5).");
    }
}

/// Takes the kernel's questions about the calls that a fault breaks, and refuses those on the files of one folder
/// while the fault lasts. Every other call goes ahead, so that the fault reaches the game's files alone and never the
/// standard streams, the test's own files or the pipe through which the sanitizers probe memory.
///
/// It runs on a thread outside the filter, and reaches the caller's memory and files only through direct calls of the
/// kernel: the sanitizers cannot see that the caller waits for the answer, and would take what the two threads share
/// for a race.
class DiskFaultAnswers {
public:
    /// `folder` is resolved already, since a call may be waiting for its answer.
    DiskFaultAnswers(DiskFault fault, std::string folder, int listener)
        : _fault(fault), _error(BreakageOf(fault).error), _folder(std::move(folder)), _listener(listener) {}
    DiskFaultAnswers(const DiskFaultAnswers&) = delete;
    DiskFaultAnswers& operator=(const DiskFaultAnswers&) = delete;
    ~DiskFaultAnswers() {
        if (_listener >= 0) close(_listener);
    }

    /// Until no thread is left under the filter, or the kernel refuses an answer. Then the listener closes, and the
    /// kernel refuses the calls itself, so that none waits for ever.
    void Run() {
        pollfd waiting{.fd = _listener, .events = POLLIN};
        for (;;) {
            waiting.revents = 0;
            if (syscall(SYS_ppoll, &waiting, 1, nullptr, nullptr, 0) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            if ((waiting.revents & POLLIN) == 0) return;
            seccomp_notif call{};
            if (syscall(SYS_ioctl, _listener, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0) continue;
            seccomp_notif_resp answer = Answer(call.data);
            answer.id = call.id;
            long sent = 0;
            do {
                sent = syscall(SYS_ioctl, _listener, SECCOMP_IOCTL_NOTIF_SEND, &answer);
            } while (sent != 0 && errno == EINTR);
            // ENOENT: the caller has gone, or has been interrupted and will ask again.
            if (sent != 0 && errno != ENOENT) {
                close(std::exchange(_listener, -1));
                return;
            }
        }
    }

    std::atomic<bool> isOver = false;

private:
    seccomp_notif_resp Answer(const seccomp_data& call) const {
        if (isOver || !IsOnTheFolder(call)) return {.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE};
        if (_fault == DiskFault::FileTooLarge) return WriteUpToTheLimit(call);
        return {.error = -_error};
    }

    bool IsOnTheFolder(const seccomp_data& call) const {
        const auto& argument = call.args;
        switch (call.nr) {
            case SYS_openat:
                return (argument[2] & O_CREAT) != 0 && Names(static_cast<int>(argument[0]), argument[1]);
#ifdef SYS_rename
            case SYS_rename:
                return Names(AT_FDCWD, argument[0]) || Names(AT_FDCWD, argument[1]);
#endif
            case SYS_renameat:
                return Names(static_cast<int>(argument[0]), argument[1]) ||
                       Names(static_cast<int>(argument[2]), argument[3]);
            default: {
                // The rest act on an open file.
                char path[PATH_MAX];
                return Holds(ReadLink(static_cast<int>(argument[0]), path));
            }
        }
    }

    /// Whether the caller's path, taken from the folder that `at` is open on as the kernel takes it, leads into the
    /// folder. The file itself may not be there yet, so only the folder that holds it is resolved.
    bool Names(int at, uint64_t pathAddress) const {
        char given[PATH_MAX];
        const std::string_view path = CopyText(pathAddress, given);
        if (path.empty()) return false;
        std::string_view from = "/";
        char start[PATH_MAX];
        if (path.front() != '/') from = ReadLink(at, start);
        if (from.empty()) return false;
        char whole[2 * PATH_MAX];
        const int length = std::snprintf(whole, sizeof(whole), "%.*s/%.*s", static_cast<int>(from.size()), from.data(),
                                         static_cast<int>(path.size()), path.data());
        if (length <= 0 || static_cast<size_t>(length) >= sizeof(whole)) return false;
        *std::strrchr(whole, '/') = '\0';
        char resolved[PATH_MAX];
        return realpath(whole[0] ? whole : "/", resolved) && Holds(resolved);
    }

    bool Holds(std::string_view path) const {
        return path.starts_with(_folder) && (path.size() == _folder.size() || path[_folder.size()] == '/');
    }

    /// Writes what fits below the limit, as the kernel does for a write that would pass it, and says how much. A
    /// write that fits goes ahead, and one that starts at the limit is refused.
    seccomp_notif_resp WriteUpToTheLimit(const seccomp_data& call) const {
        const auto file = static_cast<int>(call.args[0]);
        const uint64_t address = call.args[1];
        const auto start = static_cast<int64_t>(call.nr == SYS_pwrite64 ? static_cast<long>(call.args[3])
                                                                        : syscall(SYS_lseek, file, 0, SEEK_CUR));
        const bool isGathered = call.nr == SYS_writev;
        std::array<iovec, kMostParts> parts{};
        const size_t partCount = isGathered ? std::min<size_t>(call.args[2], kMostParts) : 0;
        if (!CopyBytes(address, std::as_writable_bytes(std::span(parts.data(), partCount)))) return {.error = -EFAULT};
        uint64_t wanted = isGathered ? 0 : call.args[2];
        for (size_t part = 0; part < partCount; ++part) wanted += parts[part].iov_len;
        if (start < 0 || start + wanted <= kLargestFile) return {.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE};
        if (static_cast<uint64_t>(start) >= kLargestFile) return {.error = -_error};

        uint64_t left = kLargestFile - start;
        long written = 0;
        if (isGathered) {
            size_t kept = 0;
            for (; kept < partCount && left > 0; ++kept) {
                parts[kept].iov_len = std::min<uint64_t>(parts[kept].iov_len, left);
                left -= parts[kept].iov_len;
            }
            written = syscall(SYS_writev, file, parts.data(), kept);
        } else if (call.nr == SYS_pwrite64) {
            written = syscall(SYS_pwrite64, file, address, left, start);
        } else {
            written = syscall(SYS_write, file, address, left);
        }
        return written < 0 ? seccomp_notif_resp{.error = -errno} : seccomp_notif_resp{.val = written};
    }

    /// Where an open file or folder is, or the working folder for AT_FDCWD: absolute, and with no link in it.
    static std::string_view ReadLink(int file, std::span<char, PATH_MAX> into) {
        std::array<char, 32> link{"/proc/self/cwd"};
        if (file != AT_FDCWD) {
            constexpr std::string_view kFiles = "/proc/self/fd/";
            std::copy(kFiles.begin(), kFiles.end(), link.begin());
            *std::to_chars(link.data() + kFiles.size(), link.data() + link.size() - 1, file).ptr = '\0';
        }
        const long length = syscall(SYS_readlinkat, AT_FDCWD, link.data(), into.data(), into.size());
        return length > 0 ? std::string_view(into.data(), length) : std::string_view();
    }

    /// Reads the caller's memory as a debugger does.
    static bool CopyBytes(uint64_t address, std::span<std::byte> into) {
        iovec local{into.data(), into.size()};
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the kernel takes the caller's address in the guise of a pointer.
        iovec remote{reinterpret_cast<void*>(address), into.size()};
        return syscall(SYS_process_vm_readv, getpid(), &local, 1, &remote, 1, 0) == static_cast<long>(into.size());
    }

    /// A text up to its end, read a page at a time, since the page after it may not be there.
    static std::string_view CopyText(uint64_t address, std::span<char, PATH_MAX> into) {
        for (size_t length = 0; length < into.size();) {
            const size_t chunk = std::min<size_t>(kPage - (address + length) % kPage, into.size() - length);
            if (!CopyBytes(address + length, std::as_writable_bytes(into.subspan(length, chunk)))) return {};
            if (const void* end = std::memchr(into.data() + length, '\0', chunk)) {
                return {into.data(), static_cast<size_t>(static_cast<const char*>(end) - into.data())};
            }
            length += chunk;
        }
        return {};
    }

    const DiskFault _fault;
    const int _error;
    const std::string _folder;
    int _listener;
};

}  // namespace

void WithDiskFault(DiskFault fault, const std::filesystem::path& folder, const std::function<void()>& work) {
    std::string resolved = std::filesystem::weakly_canonical(folder).string();
    std::promise<int> listening;
    auto suffering = std::async(std::launch::async, [&] {
        std::vector<uint32_t> calls;
        try {
            calls = BreakageOf(fault).calls;
            listening.set_value(HandOver(calls));
        } catch (...) {
            listening.set_exception(std::current_exception());
            return;
        }
        RequireAnswers(calls.front());
        work();
    });
    const int listener = listening.get_future().get();
    // The answers outlive the call, for the threads that it has started and that go on.
    const auto answers = std::make_shared<DiskFaultAnswers>(fault, std::move(resolved), listener);
    std::thread([answers] { answers->Run(); }).detach();
    try {
        suffering.get();
    } catch (...) {
        answers->isOver = true;
        throw;
    }
    answers->isOver = true;
}

void WithStrictPermissions(const std::function<void()>& work) {
    std::async(std::launch::async, [&] {
        KeepToPermissions();
        work();
    }).get();
}
