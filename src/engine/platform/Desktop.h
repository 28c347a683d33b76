#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/BuildSettings.h"

class RewardedVideoService;

struct DesktopOptions {
    BuildSettings build;
    /// Empty for the one in the user's home.
    std::filesystem::path dataFolder;
    /// With none, the window fits the desktop.
    std::optional<Vec2> windowSize;
    /// Looks at the data folder once no other instance can have it, before the window opens. It may throw a sentence
    /// for the player, which refuses the start.
    std::function<void(const std::filesystem::path&)> checkDataFolder;
};

/// Runs an application in a window, from its first scene until it quits, and returns the process's exit status. Throws
/// a sentence for the player when the machine lacks something that it needs.
int RunOnDesktop(const DesktopOptions& options, const std::string& firstScene, RewardedVideoService& video);
