#pragma once

#include <string>
#include <vector>

#include "dev/HeadlessApp.h"

/// The saves of a new, a middle and a late game, each as a file and as the JSON inside it. The game itself writes
/// them, so they follow its records and tables.
std::vector<std::string> MakeSampleSaves(const RunOptions& options);
