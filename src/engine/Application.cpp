/*
 * Drives the game frame by frame and owns what lives as long as one run: the scene and one object
 * per local type. The order within a frame matters, since later steps work on what earlier ones
 * changed; starts run again after steps that may create objects. On destruction the scene goes
 * first, while the locals that it may use still exist.
 */
#include "engine/Application.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/Animation.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Clock.h"
#include "engine/platform/RewardedVideoService.h"
#include "engine/platform/StoreService.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutPass.h"

namespace {

// After a stall of 5 seconds the game moves on by a third of one; the rest is dropped, not caught
// up.
constexpr double kLongestFrame = 1.0 / 3;

}  // namespace

Application::Application(Services services, ApplicationOptions options)
    : _services(services),
      _options(std::move(options)),
      _scene(std::make_unique<Scene>()),
      _startedAt(services.clock->Monotonic()) {
    if (_current) throw std::logic_error("an application is already running");
    _current = this;
    Random::InitState(_options.seed);
    // Made first so that it goes last: everything else may point into its cache.
    GetLocal<Resources>();
}

Application::~Application() {
    _scene->Clear();
    while (!_locals.empty()) {
        const Local last = std::move(_locals.back());
        _locals.pop_back();
        // The slot is emptied before the object dies at the end of this pass. A destructor that
        // asks for the same type gets a new object, which the loop then removes too.
        std::ranges::replace(_localsBySlot, last.get(), nullptr);
    }
    _current = nullptr;
}

void Application::RunFrame() {
    AdvanceTime();
    GetLocal<InputFeed>().BeginFrame();
    Log::Guard(typeid(RewardedVideoService), [&] { _services.video->Update(); });
    Log::Guard(typeid(StoreService), [&] { _services.store->Update(); });
    GetLocal<Resources>().FinishRequests();
    if (_scene->FinishLoad()) _time.sinceSceneLoad = 0;
    Canvas::FitAll();
    _scene->RunStarts();
    EventSystem::Instance().Run();
    _scene->RunStarts();
    _scene->RunUpdates();
    GetLocal<Tweens>().Run(_time.delta);
    Animation::AdvanceAll(_time.delta);
    _scene->RunStarts();
    _scene->RunLateUpdates();
    _scene->RunStarts();
    _scene->RunDestruction();
    LayoutPass::Run();
}

void Application::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    if (paused) GetLocal<InputFeed>().CancelTouches();
    _scene->RunPause(paused);
}

void Application::Quit() {
    _scene->RunQuit();
}

double Application::GetRealtime() const {
    return _services.clock->Monotonic() - _startedAt;
}

void Application::AddLocal(size_t slot, Local local) {
    // Slot numbers are static and outlive a run. In a second run a type may arrive with slot 7
    // while the table is empty, and the gap is filled with nulls.
    if (slot >= _localsBySlot.size()) _localsBySlot.resize(slot + 1);
    _localsBySlot[slot] = local.get();
    _locals.push_back(std::move(local));
}

void Application::AdvanceTime() {
    const double now = GetRealtime();
    const double delta = std::min(now - std::exchange(_lastFrameAt, now), kLongestFrame);
    _time.delta = static_cast<float>(delta);
    _time.sinceStartup += delta;
    _time.sinceSceneLoad += delta;
    ++_time.count;
}
