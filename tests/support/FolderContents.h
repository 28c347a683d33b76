#pragma once

#include <filesystem>
#include <set>
#include <string>

/// The names of what lies directly in a folder, for a test that checks that nothing was added, moved or taken away.
inline std::set<std::string> ListFiles(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}
