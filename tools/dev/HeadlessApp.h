#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "dev/FakeAudioOutput.h"
#include "dev/FakeDevice.h"
#include "dev/FakeVideoService.h"
#include "dev/TemporaryFolder.h"
#include "engine/Application.h"
#include "engine/platform/Clock.h"

class DataFolder;
class Renderer;
class StoreService;
class Window;

struct RunOptions {
    /// Empty for a new temporary folder.
    std::filesystem::path dataFolder;
    /// Searched before the game's own assets.
    std::vector<std::filesystem::path> assetFolders;
    /// The wall clock at the start, as Unix time.
    double clock = 0;
    uint64_t seed = 1;
    int fps = 60;
    Vec2 screenSize{720, 1280};
    BuildSettings build = BuildSettings::Configured();
    /// Whether videos come from the `FakeVideoService` in place of the game's own poster.
    bool fakeVideo = false;
};

/// The application on a stepped clock, as fast as it can go. It needs no display, and draws only when asked to.
class HeadlessApp {
public:
    explicit HeadlessApp(RunOptions runOptions);
    ~HeadlessApp();

    /// Makes an application with an empty scene. One that is running goes as in a crash, without its quit callbacks.
    void Launch();
    /// Ends the application in the ordinary way, if it is running.
    void Quit();
    /// Ends it without its quit callbacks.
    void Kill();
    bool IsRunning() const { return _app.has_value(); }
    /// Whether the last application to quit in the ordinary way marked its run as failed, for an exit status other
    /// than 0.
    bool HasQuitFailed() const { return _hasQuitFailed; }
    /// Throws when none is running.
    Application& GetApp();
    const std::filesystem::path& GetDataFolder() const;

    /// Runs one frame, and quits if that frame asks to.
    void Step();
    /// Runs frames for that long, or until the application quits.
    void Wait(double seconds);
    void Resize(Vec2 size);

    /// Draws the present frame, for the renderer that is returned to read back or measure.
    Renderer& Draw();
    /// Writes the present frame as a PNG.
    void Shot(const std::filesystem::path& file);

    /// Changes take effect at the next launch, except those of `fps`, which do at once.
    RunOptions options;
    SteppedClock clock;
    FakeDevice device;
    FakeAudioOutput audio;
    FakeVideoService video;
    /// Called after each frame, with the milliseconds that its logic really took.
    std::function<void(double)> afterFrame;

private:
    std::optional<TemporaryFolder> _temporaryData;
    std::unique_ptr<DataFolder> _data;
    std::unique_ptr<Window> _context;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<RewardedVideoService> _poster;
    std::unique_ptr<StoreService> _store;
    std::optional<Application> _app;
    bool _hasQuitFailed = false;
};
