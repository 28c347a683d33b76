#pragma once

#include <filesystem>
#include <functional>

enum class DiskFault { FullDisk, FileTooLarge, ReadOnlyFolder, FailingSync, FailingRename };

/// Runs `work` while the kernel refuses the system calls that the fault would break on what is in `folder`, for root
/// as for anyone else. Every other file, stream and pipe works as ever.
///
/// It runs on a thread of its own, which the caller waits for. Threads that it starts have the fault too, until it
/// returns. Where the folder cannot be resolved or the kernel cannot break the calls, it throws at once, and says so.
void WithDiskFault(DiskFault fault, const std::filesystem::path& folder, const std::function<void()>& work);

/// Runs `work` on a thread of its own, which the caller waits for, where a file's permissions bind root as they bind a
/// player: one that keeps its owner out will not open. Nothing else changes, for root or anyone else.
void WithStrictPermissions(const std::function<void()>& work);
