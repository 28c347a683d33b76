/*
 * Saves files so that they survive a crash. The content goes to a draft beside the target and
 * reaches the disk before the rename puts it in place; then the folder itself is synced, since the
 * new name is recorded there.
 */
#include "engine/platform/AtomicFile.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

void WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
    // In the same folder, because a rename cannot cross file systems. A draft left by a failed
    // write is overwritten the next time.
    const std::string draft = file.string() + ".new";
    WriteFileDurably(draft, content);
    RenameDurably(draft, file);
}

void WriteFileDurably(const std::filesystem::path& file, std::string_view content) {
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "wb"), &std::fclose);
    // `fflush` hands the C library's buffer to the system, and only then can `fsync` bring it to
    // the disk.
    const bool written = stream && std::fwrite(content.data(), 1, content.size(), stream.get()) == content.size() &&
                         std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
    if (!written) throw std::system_error(errno, std::generic_category(), file);
}

void RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::rename(from, to);
    // A bare file name has no parent path, so it is made absolute first.
    const std::filesystem::path location = std::filesystem::absolute(to).parent_path();
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(location.c_str()), &closedir);
    // Some file systems cannot sync a folder, and say so with EINVAL.
    const bool synced = folder && (fsync(dirfd(folder.get())) == 0 || errno == EINVAL);
    if (!synced) throw std::system_error(errno, std::generic_category(), location);
}
