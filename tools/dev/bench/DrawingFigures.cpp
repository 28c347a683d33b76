/*
 * Measures start-up, drawing and memory, each with real work on the graphics side. Drawing
 * compares the busiest park with a plain scene, and Memory compares it with an empty window, so
 * the baseline is taken first, before the park exists in the same process. Launch differs in using
 * a plain Driver, because the way into the park is itself what it times.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "dev/bench/BusiestPark.h"
#include "dev/bench/Figures.h"
#include "dev/bench/Measuring.h"
#include "engine/assets/Template.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace {

constexpr int kUnmeasuredFrames = 30;
constexpr int kMeasuredFrames = 300;

struct DrawingCost {
    double milliseconds;
    int triangles;
};

DrawingCost TimeDrawing(HeadlessApp& app) {
    std::vector<double> times;
    // Runs 330 frames and drops the first 30. Step stays outside the stopwatch, so only drawing
    // and its Finish are timed.
    for (int frame = 0; frame < kUnmeasuredFrames + kMeasuredFrames; ++frame) {
        app.Step();
        const Stopwatch watch;
        app.Draw().Finish();
        if (frame >= kUnmeasuredFrames) times.push_back(watch.GetMilliseconds());
    }
    // The triangles are those of one more drawing of the last frame, not a median.
    return {Median(times), app.Draw().GetStats().triangles};
}

DrawingCost TimePlainScene(RunOptions options) {
    // The options are a copy, so the extra asset folder does not reach the caller's park.
    options.assetFolders.push_back(FindAssetFolder().parent_path() / "tools/dev/assets");
    HeadlessApp app(std::move(options));
    app.Launch();
    Instantiate("dev/plain_scene");
    return TimeDrawing(app);
}

/// In megabytes.
struct EmptyWindow {
    double bare;
    /// With a multisampled frame in it that shows nothing.
    double drawn;
};

EmptyWindow MeasureEmptyWindow(glm::ivec2 size) {
    Window window(Window::Kind::Offscreen, size);
    // Read before the framebuffer exists. The second reading is taken while both the window and
    // the framebuffer are still alive.
    const double bare = GetResidentMegabytes();
    const Gl::Framebuffer frame(size, 4);
    frame.CopyTo(0);
    window.Present();
    return {Rounded(bare), Rounded(GetResidentMegabytes())};
}

}  // namespace

Figures::Figure Figures::Launch(const RunOptions& options) {
    // Started before the Driver is built, so that its construction counts too.
    const Stopwatch sinceLaunch;
    Driver game(options);
    game.Start();
    game.Draw().Finish();
    const double toStartPage = sinceLaunch.GetMilliseconds();

    // The game's clock keeps up with frames that take longer than their share, as a real one would.
    const double tappedAt = game.clock.Monotonic();
    game.afterFrame = [&](double logic) {
        const Stopwatch drawing;
        game.Draw().Finish();
        // Only the excess is added: at 50 frames a second a frame has 20 ms, so 12 ms of logic and
        // 18 ms of drawing move the clock on by another 10 ms. A quicker frame adds nothing.
        game.clock.Advance(std::max((logic + drawing.GetMilliseconds()) / 1000 - 1.0 / options.fps, 0.0));
    };
    BusiestPark::Enter(game);
    return {{"to_start_page_ms", Rounded(toStartPage)},
            {"tap_to_park_ms", Rounded((game.clock.Monotonic() - tappedAt) * 1000)}};
}

Figures::Figure Figures::Drawing(const RunOptions& options) {
    const DrawingCost plain = TimePlainScene(options);
    BusiestPark park(options);
    const DrawingCost cost = TimeDrawing(park);
    int drawCalls = 0;
    // Keeps the highest count over all windows, one drawing for each.
    park.VisitWindows([&] { drawCalls = std::max(drawCalls, park.Draw().GetStats().drawCalls); });
    return {{"park_ms", cost.milliseconds},
            {"park_triangles", cost.triangles},
            {"plain_ms", plain.milliseconds},
            {"plain_triangles", plain.triangles},
            {"ratio", Rounded(cost.milliseconds / plain.milliseconds)},
            {"most_draw_calls_with_a_window", drawCalls}};
}

Figures::Figure Figures::Memory(const RunOptions& options) {
    constexpr int kHours = 8;
    constexpr int kVisitsPerHour = 6;
    const EmptyWindow empty = MeasureEmptyWindow(options.screenSize);
    BusiestPark park(options);
    std::vector<double> hours;
    for (int hour = 0; hour < kHours; ++hour) {
        for (int visit = 0; visit < kVisitsPerHour; ++visit) {
            // Six waits of 600 seconds make an hour of the game's time; the visits to the windows
            // come on top.
            park.Wait(3600.0 / kVisitsPerHour);
            park.VisitWindows([&] { park.Draw().Finish(); });
        }
        hours.push_back(Rounded(GetResidentMegabytes()));
    }
    // The excess uses the highest hour, while the growth compares only the last with the first:
    // 200 MB and then 210 MB give 5 percent.
    return {{"bare_window_mb", empty.bare},
            {"empty_frame_mb", empty.drawn},
            {"hourly_mb", hours},
            {"over_empty_frame_mb", Rounded(std::ranges::max(hours) - empty.drawn)},
            {"growth_percent", Rounded(100 * (hours.back() / hours.front() - 1))}};
}
