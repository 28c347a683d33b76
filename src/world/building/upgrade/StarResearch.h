#pragma once

#include <cstdint>
#include <optional>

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
/// The research time of the next star. None at the highest rank or without the attraction's star rows.
std::optional<int64_t> GetLongest(const BuildingAbstractData& building);

bool IsRunning(const BuildingAbstractData& building);
/// Of a running research. Never negative, nor more than the research time.
int64_t GetSecondsLeft(const BuildingAbstractData& building);
/// As many places as the attraction can reach. Without an attraction the row is hidden.
void ShowStars(StarRow& row, const BuildingAbstractData* building);

}  // namespace StarResearch
