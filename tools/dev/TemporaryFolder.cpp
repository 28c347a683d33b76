/*
 * Creates a uniquely named folder under the system's temporary path, fills it on request and
 * deletes it at the end.
 */
#include "dev/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "bigtop-XXXXXX";
    // mkdtemp replaces the X's in place, so the path is taken from the pattern afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code does not throw on a failed removal, which a destructor must
    // not do.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

void TemporaryFolder::Write(std::string_view name, std::string_view content) const {
    fs::create_directories((_path / name).parent_path());
    std::ofstream(_path / name, std::ios::binary) << content;
}
