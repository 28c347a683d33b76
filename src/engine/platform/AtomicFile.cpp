#include "engine/platform/AtomicFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

void WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
    const std::string draft = file.string() + ".new";
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(draft.c_str(), "wb"), &std::fclose);
    const bool written = stream && std::fwrite(content.data(), 1, content.size(), stream.get()) == content.size() &&
                         std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
    if (!written) throw std::system_error(errno, std::generic_category(), draft);
    std::filesystem::rename(draft, file);
}
