#pragma once

#include <memory>
#include <thread>

#include "shell/save/SaveFile.h"

/// Writes the save on a thread of its own, which starts with the first request.
class SaveDataProxy {
public:
    explicit SaveDataProxy(std::shared_ptr<SaveFile> file);
    SaveDataProxy(const SaveDataProxy&) = delete;
    SaveDataProxy& operator=(const SaveDataProxy&) = delete;
    ~SaveDataProxy() { Stop(); }

    /// Replaces a request that has not been taken up yet.
    void StartSave(SaveSnapshot snapshot);
    /// Drops any such request, and waits half a second at most for a write that has begun.
    void Stop();
    /// A write has failed, and the thread has ended for good.
    bool unsupport() const;

private:
    class Worker;

    /// Shared with the thread, which may outlive this object when the disk hangs.
    std::shared_ptr<Worker> _worker;
    std::thread _thread;
};
