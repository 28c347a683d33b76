#pragma once

#include <filesystem>
#include <string_view>

/// A new folder that is removed, with all in it, when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& GetPath() const { return _path; }
    /// Makes the folders in `name` too.
    void Write(std::string_view name, std::string_view content) const;

private:
    std::filesystem::path _path;
};
