/*
 * Measures what the game's logic costs in the busiest park: its time per frame, how that grows
 * with the crowd, and how often it allocates. The figures hang a function on the park's `measure`,
 * let frames run and reduce the samples at the end. These functions refer to local variables, so
 * no frame may run once those are gone. Drawing inside `measure` does not add to the time reported
 * for that frame, which is already fixed by then.
 */
#include <nlohmann/json.hpp>

#include "dev/bench/BusiestPark.h"
#include "dev/bench/Figures.h"
#include "dev/bench/Measuring.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "framework/module/ModuleEventManager.h"
#include "world/citizen/CitizenManager.h"
#include "world/citizen/CitizenProcessor.h"

namespace {

constexpr double kMinute = 60;

/// Medians. Frames that are not drawn find all their data in the processor's caches, which real ones never do.
struct LogicTime {
    double drawn;
    double undrawn;
};

LogicTime TimeLogic(const RunOptions& options, size_t crowd) {
    BusiestPark park(options, crowd);
    const auto time = [&](double seconds, bool isDrawn) {
        std::vector<double> times;
        // Each call replaces the function of the one before, whose `times` no longer exists. No
        // frame runs in between.
        park.measure = [&](double milliseconds) {
            times.push_back(milliseconds);
            if (isDrawn) park.Draw().Finish();
        };
        park.Wait(seconds);
        return Median(times);
    };
    // Members are initialized in order, so the 5 drawn seconds come before the undrawn minute.
    return {.drawn = time(5, true), .undrawn = time(kMinute, false)};
}

/// Changes when a node comes or goes, a tween is made, a label changes, or a visitor takes up something else.
size_t DigestActivities() {
    size_t digest = Tweens::GetMadeCount();
    // Multiplying by 31 makes the order count, so two nodes that change places also change the
    // digest.
    const auto mix = [&](auto value) { digest = digest * 31 + std::hash<decltype(value)>()(value); };
    Scene::Current().GetTop().Walk([&](const Node& node) {
        mix(&node);
        mix(node.IsActive());
        if (const Text* label = node.FindComponent<Text>()) mix(std::string_view(label->GetText()));
        // An inactive node is mixed in itself, but what lies under it is not looked at.
        return node.IsActive();
    });
    // The state's address stands for what the visitor is doing, so only a change to another state
    // object shows.
    for (const Ref<CitizenModel>& visitor : CitizenProcessor::manager()->modelList) mix(visitor->currentState.get());
    return digest;
}

}  // namespace

Figures::Figure Figures::Logic(const RunOptions& options) {
    constexpr int kRounds = 3;
    BusiestPark park(options);
    std::vector<double> times;
    std::vector<double> crowds;
    park.measure = [&](double milliseconds) {
        times.push_back(milliseconds);
        // The crowd is sampled with each frame, so its median covers the same frames as the times,
        // those with open windows included.
        crowds.push_back(static_cast<double>(park.CountVisitors()));
        park.Draw().Finish();
    };
    int windows = 0;
    for (int round = 0; round < kRounds; ++round) {
        park.Wait(kMinute);
        park.VisitWindows([&] { ++windows; });
    }
    return {{"visitors", Median(crowds)},
            {"frames", times.size()},
            {"windows_opened", windows},
            {"median_ms", Median(times)},
            {"p99_9_ms", Percentile(times, 0.999)},
            {"worst_ms", Percentile(times, 1)}};
}

Figures::Figure Figures::Scaling(const RunOptions& options) {
    const LogicTime usual = TimeLogic(options, BusiestPark::kUsualCrowd);
    // 2000 visitors against 200. A ratio near 10 means that the time grows in step with the crowd,
    // and one near 1 that it hardly depends on it.
    const LogicTime tenfold = TimeLogic(options, 10 * BusiestPark::kUsualCrowd);
    const auto compare = [](double few, double many) {
        return Figure{{"median_ms", few}, {"tenfold_crowd_median_ms", many}, {"ratio", Rounded(many / few)}};
    };
    return {{"drawn", compare(usual.drawn, tenfold.drawn)}, {"undrawn", compare(usual.undrawn, tenfold.undrawn)}};
}

Figures::Figure Figures::Allocations(const RunOptions& options) {
    const int frames = 20 * options.fps;
    BusiestPark park(options);
    Object listener;
    bool heardEvent = false;
    ModuleEventManager::Instance().ReceiveHandler.Add(&listener, [&](const AnyEvent&) { heardEvent = true; });
    size_t afterDrawing = 0;
    park.measure = [&](double) {
        park.Draw();
        // Read here, before the park refills its crowd in the same Step, so those allocations are
        // left out. The counter is per thread and sees only what this thread allocates.
        afterDrawing = CountAllocations();
    };
    // The batches that the renderer keeps grow to their size.
    park.Wait(5);

    int quietFrames = 0;
    size_t inQuietFrames = 0;
    size_t inAllFrames = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const size_t activities = DigestActivities();
        heardEvent = false;
        // Taken after the digest, so that anything the digest allocates is not charged to the
        // frame.
        const size_t before = CountAllocations();
        park.Step();
        inAllFrames += afterDrawing - before;
        // Quiet means that no event was heard and the digest is the same before and after.
        // Allocations in such a frame have none of these changes to explain them.
        if (heardEvent || DigestActivities() != activities) continue;
        ++quietFrames;
        inQuietFrames += afterDrawing - before;
    }
    // Both allocation figures are totals, not averages per frame.
    return {{"frames", frames},
            {"in_all_frames", inAllFrames},
            {"quiet_frames", quietFrames},
            {"in_quiet_frames", inQuietFrames}};
}
