#pragma once

#include <vector>

#include "shell/config/ConfigTable.h"

/// Every table of the game, in the order in which they are loaded.
std::vector<ConfigTable*> GetConfigTables();
