#pragma once

#include <filesystem>
#include <string>

/// The game's private storage, which no other instance can have for as long as this object lives.
class DataFolder {
public:
    /// The one in the user's home.
    static std::filesystem::path GetDefaultPath();

    /// Makes the folder if need be. Throws a sentence for the player when it is in use or cannot be written.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& GetPath() const { return _path; }
    /// A random identifier, made the first time and then kept in the folder.
    std::string GetDeviceId() const;

private:
    std::filesystem::path _path;
    int _lock = -1;
};
