#pragma once

#include <functional>

enum class DiskFault {
    FullDisk,
    FileTooLarge,
    ReadOnlyFolder,
    FailingSync,
    FailingRename,
    /// A file's permissions bind root as they bind a player: one that keeps its owner out will not open.
    StrictPermissions,
};

/// Runs `work` while the kernel refuses the system calls that the fault would break, for root as for anyone else.
///
/// It runs on a thread of its own, which the caller waits for. Threads that it starts have the fault too.
void WithDiskFault(DiskFault fault, const std::function<void()>& work);
