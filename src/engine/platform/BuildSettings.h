#pragma once

#include <string>

/// What is decided when the game is built. Tests pass their own.
struct BuildSettings {
    /// The values of the CMake cache variables.
    static BuildSettings Configured();

    std::string saveKey;
    std::string saveIv;
    bool cashEnabled = false;
    /// Where a withdrawal request goes. Empty: nowhere.
    std::string withdrawUrl;
    /// The store page, without its query. Empty: there is none.
    std::string storeUrl;
    std::string adGameId;
    /// The application's identifier, which is also its id at the store.
    std::string appId;
    std::string version;
    /// Where the assets may be, relative to the program's folder: once installed, and in the source tree.
    std::string installedAssets;
    std::string sourceAssets;
};
