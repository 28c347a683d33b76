#pragma once

#include "shell/player/PlayerSaveData.h"
#include "world/scene/SceneSaveSingleData.h"

// A record can be readable and still hold what no game reaches: it was edited, or the tables have shrunk since. These
// move each such number to the nearest one that the game can work with, and change nothing else.

void KeepWithinLimits(SceneSaveSingleData& scene);
void KeepWithinLimits(PlayerSaveData& player);
