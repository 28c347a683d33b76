/*
 * Claims a folder for one running game and keeps the device's identifier in it. The constructor
 * creates the folder, opens the lock file and takes the lock; the open descriptor holds that lock
 * until the destructor closes it.
 */
#include "engine/platform/DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace fs = std::filesystem;

fs::path DataFolder::GetDefaultPath() {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath(nullptr, "bigtop"), &SDL_free);
    if (!path) throw std::runtime_error("There is no home folder to keep the save in; name a folder with --data-dir.");
    // SDL's path ends in a separator, and `parent_path` removes just that.
    return fs::path(path.get()).parent_path();
}

DataFolder::DataFolder(const fs::path& path) : _path(fs::absolute(path)) {
    std::error_code failure;
    fs::create_directories(_path, failure);
    if (!failure) {
        // `O_CLOEXEC` keeps the descriptor out of programs started by the game, which could
        // otherwise hold the lock after it has ended.
        _lock = open((_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (_lock < 0) failure.assign(errno, std::generic_category());
    }
    if (failure) {
        throw std::runtime_error(
            fmt::format("The data folder {} cannot be used: {}.", _path.string(), failure.message()));
    }
    // The system drops this lock with the process, so a crash leaves none behind.
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(_lock);
        throw std::runtime_error(fmt::format("The game is already running on the data folder {}.", _path.string()));
    }
}

DataFolder::~DataFolder() {
    close(_lock);
}

std::string DataFolder::GetDeviceId() const {
    constexpr size_t kDigits = 32;
    const fs::path file = _path / "device_id";
    std::string id;
    std::ifstream(file) >> id;
    // A missing, cut off or altered file fails this test and is replaced by a new identifier.
    if (id.size() == kDigits && id.find_first_not_of("0123456789abcdef") == id.npos) return id;

    std::random_device random;
    // Four numbers of 8 digits each, padded with zeros, make the 32 that the test above expects.
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    // A failed write is only logged: the caller still gets an identifier, but the next call makes
    // a different one.
    Log::Guard(typeid(DataFolder), [&] { WriteFileAtomically(file, id + "\n"); });
    return id;
}
