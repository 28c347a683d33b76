#pragma once

#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/JsonNesting.h"
#include "engine/core/TypeName.h"

/// The files in the application's data folder. Names are relative to it and may have sub-folders.
class FileManager {
public:
    FileManager();

    /// Main thread only. Another thread works on a copy.
    static FileManager& Instance();

    std::string GetPath(std::string_view fileName) const;
    bool Exist(std::string_view path, bool isFile = true) const;
    /// A folder goes with everything in it.
    void Delete(std::string_view path, bool isFile = true) const;
    void CreateFolder(std::string_view path) const;

    /// Empty when the file is missing or cannot be read.
    std::string GetFileString(std::string_view fileName) const;
    /// The same, but throws `std::system_error` when the file cannot be opened.
    std::string ReadFileString(std::string_view fileName) const;
    /// Writes in place and waits for the disk. Throws `std::system_error` when it fails.
    void SaveString(std::string_view filePath, std::string_view content) const;
    /// Replaces `to` in one step and waits for the disk. Throws `std::system_error` when it fails.
    void Rename(std::string_view from, std::string_view to) const;

    /// Open for reading and writing, and created if need be. Throws when it cannot be.
    std::fstream GetFile(std::string_view fileName) const;
    /// The same, but emptied.
    std::fstream GetFileCover(std::string_view fileName) const;
    /// Leaves a copy in `fileName`.tmp. A failure is logged, and leaves the file as it was.
    void Save(std::string_view fileName, std::string_view bytes) const;

    /// Stores anything that converts to JSON, in binary. Callers of this and the next include <nlohmann/json.hpp>.
    template <typename T, typename Json = nlohmann::ordered_json>
    void SaveObject(std::string_view fileName, const T& object) const {
        std::string bytes;
        Json::to_cbor(Json::object({{FullTypeName<T>(), object}}), bytes);
        SaveOrLog(fileName, bytes, "save object error: ");
    }
    /// Empty when the file does not hold a `T`.
    template <typename T, typename Json = nlohmann::ordered_json>
    std::optional<T> GetSaveObject(std::string_view fileName) const {
        const std::string bytes = ReadBytes(fileName);
        if (CborNestsTooDeep(bytes)) return std::nullopt;
        const Json stored = Json::from_cbor(bytes, true, false);
        if (!stored.contains(FullTypeName<T>())) return std::nullopt;
        return stored.front().template get<T>();
    }

    /// Goes before every name.
    void SetPrefix(std::string prefix) { _prefix = std::move(prefix); }
    /// Another folder, with its closing slash.
    void SetFilePath(std::string filePath) { _filePath = std::move(filePath); }

private:
    std::string ReadBytes(std::string_view fileName) const;
    void CreateFolderOf(std::string_view fileName) const;
    void SaveOrLog(std::string_view fileName, std::string_view bytes, std::string_view errorLabel) const;

    std::string _filePath;
    std::string _prefix;
};
