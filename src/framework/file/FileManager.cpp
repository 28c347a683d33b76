/*
 * Reads and writes files under one folder. GetPath builds the full path anew for each operation,
 * so a changed folder or prefix takes effect at the next call. Text reads pass through
 * HonourByteOrderMark, while ReadBytes returns the bytes as stored. Save goes through SaveOrLog,
 * which makes the folders and logs system errors; SaveString and Rename leave errors to the
 * caller.
 */
#include "framework/file/FileManager.h"

#include <iconv.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

/// The text as UTF-8 without a byte-order mark. Empty when it is not what its mark says.
std::string HonourByteOrderMark(std::string bytes) {
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kUtf8Mark)) return bytes.substr(kUtf8Mark.size());
    if (!bytes.starts_with("\xFF\xFE") && !bytes.starts_with("\xFE\xFF")) return bytes;

    // Two bytes of UTF-16 become at most three of UTF-8, so twice the input size is enough room.
    std::string text(bytes.size() * 2, '\0');
    char* in = bytes.data();
    char* out = text.data();
    size_t unread = bytes.size();
    size_t room = text.size();
    // The plain name "UTF-16" lets iconv take the byte order from the mark and drop it.
    iconv_t converter = iconv_open("UTF-8", "UTF-16");
    iconv(converter, &in, &unread, &out, &room);
    iconv_close(converter);
    // Unread input means a broken or cut-off sequence, which makes the whole result empty.
    text.resize(unread == 0 ? text.size() - room : 0);
    return text;
}

}  // namespace

// Joining with an empty name adds the closing slash that GetPath relies on.
FileManager::FileManager() : _filePath((Application::Current().GetOptions().dataFolder / "").string()) {}

FileManager& FileManager::Instance() {
    return AppLocal<FileManager>();
}

std::string FileManager::GetPath(std::string_view fileName) const {
    // Plain joining: folder "data/", prefix "p_" and name "sub/x" give "data/p_sub/x".
    return fmt::format("{}{}{}", _filePath, _prefix, fileName);
}

bool FileManager::Exist(std::string_view path, bool isFile) const {
    std::error_code ignored;
    const fs::file_status status = fs::status(GetPath(path), ignored);
    // The kind must match too: a folder asked for as a file counts as missing.
    return fs::exists(status) && fs::is_directory(status) != isFile;
}

void FileManager::Delete(std::string_view path, bool isFile) const {
    if (Exist(path, isFile)) fs::remove_all(GetPath(path));
}

void FileManager::CreateFolder(std::string_view path) const {
    fs::create_directories(GetPath(path));
}

std::string FileManager::GetFileString(std::string_view fileName) const {
    return HonourByteOrderMark(ReadBytes(fileName));
}

std::string FileManager::ReadFileString(std::string_view fileName) const {
    const std::string path = GetPath(fileName);
    const std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) throw std::system_error(errno, std::generic_category(), path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return HonourByteOrderMark(std::move(bytes).str());
}

void FileManager::SaveString(std::string_view filePath, std::string_view content) const {
    WriteFileDurably(GetPath(filePath), content);
}

void FileManager::Rename(std::string_view from, std::string_view to) const {
    RenameDurably(GetPath(from), GetPath(to));
}

std::fstream FileManager::GetFile(std::string_view fileName) const {
    CreateFolderOf(fileName);
    const std::string path = GetPath(fileName);
    // Opening for both reading and writing keeps what is there, but creates nothing.
    const std::ios::openmode creation = Exist(fileName) ? std::ios::openmode() : std::ios::trunc;
    std::fstream stream(path, std::ios::in | std::ios::out | std::ios::binary | creation);
    if (!stream) throw std::system_error(errno, std::generic_category(), path);
    return stream;
}

std::fstream FileManager::GetFileCover(std::string_view fileName) const {
    // With the old file gone, GetFile opens with trunc, which creates a new one.
    Delete(fileName);
    return GetFile(fileName);
}

void FileManager::Save(std::string_view fileName, std::string_view bytes) const {
    SaveOrLog(fileName, bytes, "save error: ");
}

std::string FileManager::ReadBytes(std::string_view fileName) const {
    std::ostringstream bytes;
    bytes << std::ifstream(GetPath(fileName), std::ios::binary).rdbuf();
    // Inserting no characters sets the fail bit, so a missing file and an empty one both give an
    // empty string.
    return bytes ? std::move(bytes).str() : "";
}

void FileManager::CreateFolderOf(std::string_view fileName) const {
    fs::create_directories(fs::path(GetPath(fileName)).parent_path());
}

void FileManager::SaveOrLog(std::string_view fileName, std::string_view bytes, std::string_view errorLabel) const {
    try {
        CreateFolderOf(fileName);
        // Takes the relative name, since SaveString calls GetPath itself. It comes first, so if it
        // throws, the target has not been touched.
        SaveString(fmt::format("{}.tmp", fileName), bytes);
        WriteFileAtomically(GetPath(fileName), bytes);
    } catch (const std::system_error& failure) {
        Log::Info("{}{}", errorLabel, failure.what());
    }
}
