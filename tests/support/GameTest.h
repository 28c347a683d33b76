#pragma once

#include <gmock/gmock.h>

#include <string_view>

#include "dev/Driver.h"
#include "dev/TemporaryFolder.h"
#include "support/LogCapture.h"

/// The whole game, to be played through `game`. It is not running until the test calls `game.Start()`, so tables and
/// `game.options` can be set first. Videos come from `game.video`.
class GameTest : public testing::Test {
protected:
    /// 2026-01-01 12:00 UTC.
    static constexpr double kStartTime = 1767268800;

    /// Replaces config/NAME.json from the next start on.
    void UseTable(std::string_view name, std::string_view json) const {
        assets.Write(fmt::format("config/{}.json", name), json);
    }

    LogCapture log;
    /// Searched before the game's own assets.
    TemporaryFolder assets;
    Driver game{{.assetFolders = {assets.GetPath()},
                 .clock = kStartTime,
                 .build = {.saveKey = "0123456789abcdef", .saveIv = "fedcba9876543210", .appId = "org.example.park"},
                 .fakeVideo = true}};
};
