/*
 * Runs the application frame by frame on a clock that moves only when told to. The clock, the
 * fakes and the data folder belong to this object and outlive each application, so a relaunch
 * finds the same data. Frames go through Step, and the renderer is made only at the first Draw.
 */
#include "dev/HeadlessApp.h"

#include <cmath>
#include <stdexcept>

#include "dev/bench/Measuring.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Png.h"
#include "engine/platform/StoreService.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "shell/ads/PosterVideoService.h"

// Seed 1 leaves the clock as given, seed 251 shifts it by 0.25 s, and seed 1001 shifts it as
// little as seed 1. The clock reads options, which is declared before it, because runOptions has
// been moved from.
HeadlessApp::HeadlessApp(RunOptions runOptions) : options(std::move(runOptions)), clock(options.clock) {
    // The game seeds itself from the wall clock's milliseconds, so those are what the seed has to change.
    clock.ShiftWallClock(static_cast<double>((options.seed - 1) % 1000) / 1000);
    _data = std::make_unique<DataFolder>(options.dataFolder.empty() ? _temporaryData.emplace().GetPath()
                                                                    : options.dataFolder);
}

// Defined here because unique_ptr needs the complete types that the header only declares.
HeadlessApp::~HeadlessApp() = default;

void HeadlessApp::Launch() {
    // The old application goes first, as it was given pointers to the poster and the store that
    // are replaced below.
    Kill();
    video.Reset();
    _poster = std::make_unique<PosterVideoService>();
    _store = std::make_unique<UnavailableStore>();
    std::vector<std::filesystem::path> assetFolders = options.assetFolders;
    assetFolders.push_back(FindAssetFolder());
    _app.emplace(Services{&clock, &device, &audio, options.fakeVideo ? &video : _poster.get(), _store.get()},
                 ApplicationOptions{assetFolders, GetDataFolder(), options.build, options.screenSize, options.seed});
}

void HeadlessApp::Quit() {
    if (!_app) return;
    _app->Quit();
    // Read before Kill, which destroys the application that knows it.
    _hasQuitFailed = _app->HasFailed();
    Kill();
}

void HeadlessApp::Kill() {
    _app.reset();
}

Application& HeadlessApp::GetApp() {
    if (!_app) throw std::runtime_error("the game is not running");
    return *_app;
}

const std::filesystem::path& HeadlessApp::GetDataFolder() const {
    return _data->GetPath();
}

void HeadlessApp::Step() {
    Application& app = GetApp();
    clock.Advance(1.0 / options.fps);
    // Measures real time, unlike the stepped clock.
    const Stopwatch watch;
    app.RunFrame();
    // Comes before the quit, so the last frame is reported too.
    if (afterFrame) afterFrame(watch.GetMilliseconds());
    if (app.IsQuitRequested()) Quit();
}

void HeadlessApp::Wait(double seconds) {
    for (long frames = std::lround(seconds * options.fps); frames > 0; --frames) {
        Step();
        // Another Step would throw once the application is gone.
        if (!IsRunning()) break;
    }
}

void HeadlessApp::Resize(Vec2 size) {
    options.screenSize = size;
    GetApp().SetScreenSize(size);
    Step();
}

Renderer& HeadlessApp::Draw() {
    // Called only for its exception when no game is running.
    GetApp();
    if (!_renderer) {
        // The window supplies the graphics context, so it is made before the renderer and, being
        // declared first, destroyed after it.
        _context = std::make_unique<Window>(Window::Kind::Offscreen);
        _renderer = std::make_unique<Renderer>();
    }
    _renderer->Draw();
    return *_renderer;
}

void HeadlessApp::Shot(const std::filesystem::path& file) {
    WritePng(Draw().ReadPixels(), file);
}
