/*
 * Finds files in the asset folders, reads them and keeps the results in a cache by type and path.
 * Load looks in the cache first, then tries each extension through FindFile and passes the file to
 * Read, which decides whether a failure is thrown or becomes a logged null. Requests wait in
 * _pending until FinishRequests loads them the same way.
 */
#include "engine/assets/Resources.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/Application.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

std::string ResourceFile::ReadAll() const {
    // Binary mode keeps the bytes as they are, without translating line ends.
    const std::ifstream stream(location, std::ios::binary);
    if (!stream) throw std::runtime_error(name + ": cannot be read");
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

std::optional<ResourceFile> Resources::FindFile(std::string_view name) {
    // Names can come from a save, and must not lead out of the asset folders.
    if (name.starts_with('/') || name.find("..") != name.npos) return std::nullopt;
    // The first folder that has the file wins, so the order of the folders sets their priority.
    for (const fs::path& folder : Application::Current().GetOptions().assetFolders) {
        // With an error code the check does not throw, and a folder that cannot be examined counts
        // as not having the file.
        std::error_code ignored;
        if (fs::is_regular_file(folder / name, ignored)) return ResourceFile{std::string(name), folder / name};
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    const auto file = FindFile(name);
    return file ? std::optional(file->ReadAll()) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view extension) {
    // The set sorts the paths and drops repeats, as when two folders hold the same file.
    std::set<std::string> paths;
    for (const fs::path& folder : Application::Current().GetOptions().assetFolders) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != extension) continue;
            paths.insert(entry.path().lexically_relative(folder).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

Resources& Resources::Instance() {
    return AppLocal<Resources>();
}

void Resources::ThrowMissing(std::string_view path) {
    throw std::runtime_error(fmt::format("no resource \"{}\"", path));
}

void Resources::ThrowBroken(std::string_view path) {
    throw std::runtime_error(fmt::format("the resource \"{}\" is broken", path));
}

const Resource* Resources::Load(std::string_view path, const Kind& kind) {
    auto& loaded = _cache[kind.type];
    // A null entry is returned too, which keeps a broken file from being read again. A path
    // without a file gets no entry, so the folders are searched each time it is asked for.
    if (const auto entry = loaded.find(path); entry != loaded.end()) return entry->second.get();
    for (const std::string& extension : kind.extensions) {
        if (const auto file = FindFile(std::string(path) + extension)) {
            // Read runs before anything is stored, so when it throws the cache has no entry and
            // the next call tries again.
            return loaded.emplace(path, Read(*file, kind)).first->second.get();
        }
    }
    return nullptr;
}

std::unique_ptr<Resource> Resources::Read(const ResourceFile& file, const Kind& kind) {
    if (!kind.isDispensable) return kind.read(file);
    try {
        return kind.read(file);
    } catch (const std::exception& failure) {
        // Its message names the file and what is wrong with it.
        Log::Error("{}", failure.what());
        return nullptr;
    }
}

bool Resources::IsBroken(std::string_view path, const Kind& kind) const {
    const auto loaded = _cache.find(kind.type);
    if (loaded == _cache.end()) return false;
    const auto entry = loaded->second.find(path);
    // Load returns null both for a missing file and for a broken one. Only the broken one has an
    // entry, holding null.
    return entry != loaded->second.end() && !entry->second;
}

void Resources::FinishRequests() {
    // The list is emptied before the loop, so a request added while these load waits for the next
    // call and does not disturb the iteration.
    for (const Pending& pending : std::exchange(_pending, {})) {
        Log::Guard(typeid(Resources), [&] { pending.request->resource = Load(pending.path, *pending.kind); });
        pending.request->isDone = true;
    }
}
