/*
 * Queues loads by path and hands each result to its listeners. `AddTask` joins a waiting task of
 * the same path or appends a new one, and `Update` starts the front tasks, runs callbacks until
 * the time is up and drops the finished tasks. A task with listeners left keeps its place for the
 * next frame.
 */
#include "shell/boot/ResoucesLoader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

void ResourceLoadTask::EnsureStarted() {
    if (!_req) _req = _start(path);
}

void ResourceLoadTask::DoCallback() {
    // The listener leaves the list before it runs, as the callback may add another to this same
    // task and move the list's storage.
    const Listener callback = std::move(_callbackList.back());
    _callbackList.pop_back();
    Log::Guard(typeid(*this), [&] { callback(_req->resource, path); });
}

void ResoucesLoader::AddTask(std::string path, ResourceLoadTask::Starter start, ResourceLoadTask::Listener callback) {
    const auto pending = std::ranges::find_if(_reqList, [&](const auto& task) { return task->path == path; });
    // A task that is already queued keeps its own starter, and `start` is ignored.
    const auto& task = pending != _reqList.end()
                           ? *pending
                           : _reqList.emplace_back(std::make_unique<ResourceLoadTask>(std::move(path), start));
    task->AddCallback(std::move(callback));
}

bool ResoucesLoader::HasTask(std::string_view prefix, std::string_view ignored) const {
    return std::ranges::any_of(_reqList, [&](const auto& task) {
        return task->path.starts_with(prefix) && (ignored.empty() || task->path.find(ignored) == std::string::npos);
    });
}

void ResoucesLoader::Update() {
    // By index: a callback may append tasks.
    const size_t buffered = std::min(_reqList.size(), MAX_BUFFER_COUNT);
    for (size_t i = 0; i < buffered; ++i) _reqList[i]->EnsureStarted();

    const double deadline = Time::RealtimeSinceStartup() + LOAD_FRAME_TIME;
    for (size_t i = 0; i < buffered; ++i) {
        while (_reqList[i]->CanCallBack() && Time::RealtimeSinceStartup() < deadline) _reqList[i]->DoCallback();
    }
    // Erasing waits until here because it shifts the indexes that the loops use.
    std::erase_if(_reqList, [](const auto& task) { return task->GetIsCompleted(); });
}
