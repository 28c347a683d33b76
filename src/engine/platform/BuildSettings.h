#pragma once

#include <string>

/// What is decided when the game is built. Tests pass their own.
struct BuildSettings {
    std::string saveKey;
    std::string saveIv;
    bool cashEnabled = false;
    /// Where a withdrawal request goes. Empty: nowhere.
    std::string withdrawUrl;
    /// The store page, without its query. Empty: there is none.
    std::string storeUrl;
    std::string adGameId;
};
