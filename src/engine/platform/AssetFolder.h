#pragma once

#include <filesystem>

/// The game's assets, found from where the program is and so from any working directory. Throws when they are missing.
std::filesystem::path FindAssetFolder();
