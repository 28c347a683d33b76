/*
 * Hands snapshots to a background thread through a single slot in `Worker`, guarded by a mutex.
 * `StartSave` fills the slot, `Run` empties it and writes, and `Stop` asks `Run` to end and waits
 * for its answer. One condition variable serves both directions, and its waits test a predicate,
 * so a stray wake-up does no harm.
 */
#include "shell/save/SaveDataProxy.h"

#include <atomic>
#include <chrono>
#include <condition_variable>

#include "engine/core/Log.h"

namespace {

constexpr std::chrono::milliseconds kStopTimeout(500);

}  // namespace

class SaveDataProxy::Worker {
public:
    explicit Worker(std::shared_ptr<SaveFile> file) : _file(std::move(file)) {}

    void Run() {
        while (!unsupport) {
            const auto request = TakeRequest();
            if (!request) break;
            Save(*request);
        }
        const std::scoped_lock lock(_mutex);
        _hasEnded = true;
        _changed.notify_all();
    }

    void Request(SaveSnapshot snapshot) {
        const std::scoped_lock lock(_mutex);
        _request = std::move(snapshot);
        _changed.notify_all();
    }

    /// False when `Run` has not returned in time.
    bool End() {
        std::unique_lock lock(_mutex);
        _isRunning = false;
        _changed.notify_all();
        // The wait releases the mutex, which `Run` needs to set `_hasEnded`. If the thread has
        // already ended, this returns at once.
        return _changed.wait_for(lock, kStopTimeout, [this] { return _hasEnded; });
    }

    std::atomic<bool> unsupport = false;

private:
    /// Waits for one. Nothing when told to end.
    std::optional<SaveSnapshot> TakeRequest() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _request || !_isRunning; });
        // Ending wins over a waiting request. Otherwise the slot is emptied, so each snapshot is
        // taken once.
        return _isRunning ? std::exchange(_request, std::nullopt) : std::nullopt;
    }

    // Runs without `_mutex`, so a slow disk does not hold up `Request`. An exception must not
    // leave the thread, as that would terminate the program.
    void Save(const SaveSnapshot& snapshot) {
        try {
            _file->Write(snapshot);
        } catch (const std::exception& failure) {
            unsupport = true;
            Log::Error("save error: {}", failure.what());
        }
    }

    const std::shared_ptr<SaveFile> _file;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<SaveSnapshot> _request;
    bool _isRunning = true;
    bool _hasEnded = false;
};

SaveDataProxy::SaveDataProxy(std::shared_ptr<SaveFile> file) : _worker(std::make_shared<Worker>(std::move(file))) {}

void SaveDataProxy::StartSave(SaveSnapshot snapshot) {
    _worker->Request(std::move(snapshot));
    // A thread that ended after a failure is still joinable, so no second one starts. It gets its
    // own copy of the pointer, which keeps the worker and its file alive after a detach.
    if (!_thread.joinable()) _thread = std::thread(&Worker::Run, _worker);
}

void SaveDataProxy::Stop() {
    if (!_thread.joinable()) return;
    if (_worker->End()) {
        _thread.join();
    } else {
        _thread.detach();
    }
}

bool SaveDataProxy::unsupport() const {
    return _worker->unsupport;
}
