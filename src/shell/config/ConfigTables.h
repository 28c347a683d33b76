#pragma once

#include <vector>

#include "shell/config/ConfigTable.h"

/// Every table of the game, in the order in which they are loaded.
std::vector<ConfigTable*> GetConfigTables();
/// Those that the park cannot be played without. When one of them fails to load, the save is not read.
std::vector<const ConfigTable*> GetRequiredTables();
