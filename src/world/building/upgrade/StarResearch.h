#pragma once

#include <cstdint>

class BuildingAbstractData;
class StarRow;
struct BuildingStarConfigData;

/// What the processor, the windows and the overlays all need to know about an attraction's stars.
namespace StarResearch {

/// Whether the park's level allows research. If not, a toast says so.
bool RequireUnlocked();

/// Null at the highest rank.
const BuildingStarConfigData* GetNextStar(const BuildingAbstractData& building);
/// The research time of that star, in whole seconds.
int64_t GetDuration(const BuildingStarConfigData& star);

bool IsRunning(const BuildingAbstractData& building);
/// Of a running research. Never negative.
int64_t GetSecondsLeft(const BuildingAbstractData& building);
/// As many places as the attraction can reach. Without an attraction the row is hidden.
void ShowStars(StarRow& row, const BuildingAbstractData* building);

}  // namespace StarResearch
