#include "framework/file/FileQueues.h"

#include <chrono>

namespace {

/// A frame's share of file work. It measures the machine's time, since a stepped clock stands still within a frame.
class TimeSlice {
public:
    bool IsOver() const { return std::chrono::steady_clock::now() - _start >= _TIME_LIMIT_PER_FRAME; }

private:
    static constexpr std::chrono::milliseconds _TIME_LIMIT_PER_FRAME{2};

    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace

void FileSaveQuest::Update() {
    FileManager::Instance().Save(path, fileContent);
    _isCompleted = true;
    onCompleted(*this);
}

void FileSaveManager::Update() {
    for (const TimeSlice slice; !_list.empty() && !slice.IsOver();) {
        _list.front()->Update();
        if (_list.front()->IsCompleted()) _list.pop_front();
    }
}

void FileReadManager::Update() {
    for (const TimeSlice slice; !_list.empty() && !slice.IsOver();) {
        _list.front()->Read();
        if (!_list.front()->IsCompleted()) continue;
        const std::unique_ptr<FileReadTask> task = std::move(_list.front());
        _list.pop_front();
        task->Finish();
    }
}
