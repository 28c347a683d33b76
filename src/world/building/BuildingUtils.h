#pragma once

#include <string>
#include <string_view>

class BuildingAbstractData;
class Image;
class SlotAbstractData;
class Sprite;

/// The formulas of the attractions. They change nothing. Each throws when a slot is empty or a row that it needs is
/// missing, except that a missing star row only adds nothing.
namespace BuildingUtils {

/// Per visitor.
double GetGamePrice(const BuildingAbstractData& building);
double GetGameRepute(const BuildingAbstractData& building);
/// Per show, at the current satisfaction.
double GetGameEarnMoney(const SlotAbstractData& slot, int playerCount);
double GetGameEarnRepute(const SlotAbstractData& slot, int playerCount);

/// How many visitors a show takes. 0 for a type with no star rows at all.
int GetGamePlayerCount(const BuildingAbstractData& building);
int GetSlotPlayerCount(const SlotAbstractData& slot);
int GetSlotMaxQueue(const SlotAbstractData& slot);
/// Seconds of a show that starts now.
float GetPlayTime(const SlotAbstractData& slot);

/// The slot's weight as a visitor's target.
double GetBuildingProbability(const SlotAbstractData& slot);
/// The chance that a passer-by comes in. It may exceed 1.
double GetGuestProbability(std::string_view sceneName);
/// Where a new visitor of the current scene goes. Null for one who walks past.
SlotAbstractData* RandomOneBuilding();
/// Seconds after a counted tap on the hall in which further taps do not count.
float GetMainBuildingCD();

/// Translated.
std::string GetSizeString(std::string_view size);
/// Null when there is none.
const Sprite* GetBuildingSprite(int index);
/// Shows the badge of the level's quality, or hides the image when there is none.
void SetBuildingLevelUI(const BuildingAbstractData& building, Image& image);

}  // namespace BuildingUtils
