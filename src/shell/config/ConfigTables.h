#pragma once

#include <vector>

#include "shell/config/ConfigTable.h"

/// Every table of the game, in the order in which they are loaded.
std::vector<ConfigTable*> GetConfigTables();
/// Those that the park cannot be played without and that failed to load, hold no record or lack what the park needs
/// of them, each with its reason in the log. When there are any, the save is not read. Each other table that holds no
/// record gets a line in the log too. Asked once, when all have loaded.
std::vector<const ConfigTable*> FindBrokenRequiredTables();
