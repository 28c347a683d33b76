#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/BuildSettings.h"

class AudioOutput;
class Clock;
class Device;
class RewardedVideoService;
class Scene;
class StoreService;

/// What the application needs from the machine. They outlive it.
struct Services {
    Clock* clock = nullptr;
    Device* device = nullptr;
    /// Null for a silent game.
    AudioOutput* audio = nullptr;
    RewardedVideoService* video = nullptr;
    StoreService* store = nullptr;
};

struct ApplicationOptions {
    /// Searched in order.
    std::vector<std::filesystem::path> assetFolders;
    /// The private storage: the save and the settings.
    std::filesystem::path dataFolder;
    BuildSettings build;
    Vec2 screenSize{720, 1280};
    uint64_t seed = 1;
};

/// One run of the game. It owns the scene, the clocks and all that would otherwise be static, so destroying it and
/// making another is a restart. There is one at a time.
class Application {
public:
    struct FrameTime {
        float delta = 0;
        double sinceStartup = 0;
        double sinceSceneLoad = 0;
        int64_t count = 0;
    };

    Application(Services services, ApplicationOptions options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    static Application& Current() { return *_current; }

    /// Everything in a frame but the drawing.
    void RunFrame();
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    /// Asks whoever runs the frames to stop after this one and call `Quit`.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    /// Runs the quit callbacks. Destroying the application without it is what a crash looks like to the game.
    void Quit();
    /// Marks a run that ends worse than it should, as when its last save failed, so that the process says so with
    /// its exit status.
    void SetFailed() { _failed = true; }
    bool HasFailed() const { return _failed; }

    /// In pixels, without any side bars.
    Vec2 GetScreenSize() const { return _options.screenSize; }
    void SetScreenSize(Vec2 size) { _options.screenSize = size; }

    Scene& GetScene() { return *_scene; }
    const Services& GetServices() const { return _services; }
    const ApplicationOptions& GetOptions() const { return _options; }
    const FrameTime& GetFrameTime() const { return _time; }
    double GetRealtime() const;

    /// See `AppLocal`.
    template <typename T>
    T& GetLocal() {
        static const size_t slot = _slotCount++;
        if (slot >= _localsBySlot.size() || !_localsBySlot[slot]) {
            AddLocal(slot, Local(new T(), [](void* local) { delete static_cast<T*>(local); }));
        }
        return *static_cast<T*>(_localsBySlot[slot]);
    }

private:
    using Local = std::unique_ptr<void, void (*)(void*)>;

    void AddLocal(size_t slot, Local local);
    void AdvanceTime();

    static inline Application* _current = nullptr;
    static inline size_t _slotCount = 0;

    Services _services;
    ApplicationOptions _options;
    std::vector<Local> _locals;
    std::vector<void*> _localsBySlot;
    std::unique_ptr<Scene> _scene;
    FrameTime _time;
    double _startedAt;
    double _lastFrameAt = 0;
    bool _paused = false;
    bool _quitRequested = false;
    bool _failed = false;
};

/// The running application's one `T`, made on first use and destroyed after the scene, newest first. This takes the
/// place of mutable statics, which would leak from one run into the next. Main thread only.
template <typename T>
T& AppLocal() {
    return Application::Current().GetLocal<T>();
}
