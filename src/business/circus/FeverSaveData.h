#pragma once

#include <string>

#include "framework/collections/OrderedMap.h"

/// The "Fever" record of the save: the points of each scene's fever gauge, by scene name.
using FeverSaveData = OrderedMap<std::string, int>;
