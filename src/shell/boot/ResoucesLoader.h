#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Callback.h"
#include "framework/singleton/MonoSingleton.h"

/// One path being loaded, and everybody who waits for it.
class ResourceLoadTask {
public:
    using Listener = Callback<const Resource*, const std::string&>;
    /// Starts the load of one kind of resource: `Resources::LoadAsync<T>`.
    using Starter = std::shared_ptr<const ResourceRequest> (*)(std::string);

    ResourceLoadTask(std::string resourcePath, Starter start) : path(std::move(resourcePath)), _start(start) {}

    void AddCallback(Listener callback) { _callbackList.push_back(std::move(callback)); }
    void EnsureStarted();
    bool CanCallBack() const { return IsLoaded() && !_callbackList.empty(); }
    /// Calls the listener that was added last.
    void DoCallback();
    bool GetIsCompleted() const { return IsLoaded() && _callbackList.empty(); }

    const std::string path;

private:
    bool IsLoaded() const { return _req && _req->isDone; }

    Starter _start;
    std::vector<Listener> _callbackList;
    std::shared_ptr<const ResourceRequest> _req;
};

/// The queue behind `GameLoader::LoadObject`: one load per path, a few at a time, and a time budget for the callbacks.
class ResoucesLoader : public MonoSingleton<ResoucesLoader> {
public:
    static constexpr size_t MAX_BUFFER_COUNT = 3;
    /// Seconds of each frame in which callbacks may be started.
    static constexpr double LOAD_FRAME_TIME = 0.005;

    void AddTask(std::string path, ResourceLoadTask::Starter start, ResourceLoadTask::Listener callback);
    /// An empty `ignored` leaves nothing out.
    bool HasTask(std::string_view prefix, std::string_view ignored) const;
    size_t taskCount() const { return _reqList.size(); }

protected:
    void Update() override;

private:
    /// In the order of their first request. The first `MAX_BUFFER_COUNT` are the ones being loaded.
    std::vector<std::unique_ptr<ResourceLoadTask>> _reqList;
};
