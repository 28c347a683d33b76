/*
 * Tries the source tree's assets before the installed ones, both relative to the folder of the
 * running program, and accepts the first folder that holds the palette.
 */
#include "engine/platform/AssetFolder.h"

#include <stdexcept>

#include "engine/platform/BuildSettings.h"

namespace fs = std::filesystem;

fs::path FindAssetFolder() {
    const BuildSettings build = BuildSettings::Configured();
    // Resolves the link to the real program file, so starting it through a symbolic link works
    // too.
    const fs::path programFolder = fs::canonical("/proc/self/exe").parent_path();
    for (const std::string& place : {build.sourceAssets, build.installedAssets}) {
        fs::path folder = (programFolder / place).lexically_normal();
        if (fs::exists(folder / "palette.xml")) return folder;
    }
    throw std::runtime_error("The game's assets are missing from " +
                             (programFolder / build.installedAssets).lexically_normal().string() + ".");
}
