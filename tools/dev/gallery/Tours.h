#pragma once

#include "dev/gallery/Visit.h"

/// Between them they show every view of the game. A new view needs a stop in one.
std::vector<Tour> ListTours();
