#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string_view>

#include "dev/FakeAudioOutput.h"
#include "dev/FakeDevice.h"
#include "dev/FakeVideoService.h"
#include "dev/TemporaryFolder.h"
#include "engine/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/StoreService.h"
#include "engine/scene/Node.h"
#include "support/LogCapture.h"

/// An application with an empty scene, a stepped clock and no window.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;
    /// 2026-01-01 12:00 UTC.
    static constexpr double kStartTime = 1767268800;

    EngineTest() { Restart(); }

    /// Replaces the application by a new one on the same folders, without the quit callbacks.
    void Restart();
    void Step(double seconds = kFrame);
    /// Runs frames for that long.
    void Run(double seconds);
    /// An instance of a template that holds `xml`.
    Ref<Node> Make(std::string_view xml, Ref<Node> parent = nullptr);

    LogCapture log;
    /// Searched before the game's own assets.
    TemporaryFolder assets;
    TemporaryFolder data;
    BuildSettings build{.saveKey = "0123456789abcdef", .saveIv = "fedcba9876543210", .appId = "org.example.park"};
    SteppedClock clock{kStartTime};
    FakeDevice device;
    FakeAudioOutput audio;
    FakeVideoService video;
    UnavailableStore store;
    /// What the next `Restart` gives the application.
    Services services{&clock, &device, &audio, &video, &store};
    std::optional<Application> app;

private:
    int _templateCount = 0;
};
