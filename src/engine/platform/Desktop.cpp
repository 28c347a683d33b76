#include "engine/platform/Desktop.h"

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/Application.h"
#include "engine/assets/Template.h"
#include "engine/audio/Speakers.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/ScreenShape.h"
#include "engine/platform/StoreService.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowEvents.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Fonts.h"

namespace {

/// Keeps frames to a rate on a display that would take them faster.
class FramePacer {
public:
    void WaitForNextFrame(int framesPerSecond) {
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
        // Counted from when the last frame was due, so that oversleeping does not add up. Lost time is not made up.
        _due = std::max(_due + period, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(_due);
    }

private:
    std::chrono::steady_clock::time_point _due;
};

}  // namespace

int RunOnDesktop(const DesktopOptions& options, const std::string& firstScene, RewardedVideoService& video) {
    // From the first moment to the last, so that a signal never cuts short the final save.
    const QuitSignals signals(QuitSignals::Answer::Note);
    const std::filesystem::path assets = FindAssetFolder();
    const DataFolder data(options.dataFolder.empty() ? DataFolder::GetDefaultPath() : options.dataFolder);
    if (options.checkDataFolder) options.checkDataFolder(data.GetPath());
    Window window(Window::Kind::OnScreen, options.windowSize);
    window.SetIcon(assets / "icon.svg");
    Renderer renderer;
    SystemClock clock;
    DesktopDevice device(data.GetDeviceId());
    Speakers speakers;
    UnavailableStore store;
    Application app(
        {&clock, &device, &speakers, &video, &store},
        {{assets}, data.GetPath(), options.build, FitScreen(window.GetSize()).Size(), std::random_device()()});
    // Looked for now, so that a font that is missing or cannot be read stops the game with its reason, instead of
    // leaving every label blank.
    AppLocal<Fonts>();

    Color sideBars;
    ParseValue("navy", sideBars);
    // Not through a scene load, which would log a broken template and leave the player an empty window.
    Instantiate(firstScene);

    WindowEvents events(window);
    FramePacer pacer;
    while (!app.IsQuitRequested()) {
        events.Pump();
        if (events.IsMinimised() != app.IsPaused()) {
            speakers.SetPaused(events.IsMinimised());
            app.SetPaused(events.IsMinimised());
        }
        if (app.IsPaused()) continue;

        const Rect screen = FitScreen(window.GetSize());
        app.SetScreenSize(screen.Size());
        app.RunFrame();
        Log::Guard(typeid(Renderer), [&] { renderer.Draw(); });
        renderer.Present(screen.min, sideBars);
        window.Present();
        pacer.WaitForNextFrame(device.GetTargetFrameRate());
    }
    app.Quit();
    return app.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
