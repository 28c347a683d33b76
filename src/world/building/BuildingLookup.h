#pragma once

class BuildingAbstractData;
class SceneAbstractData;
class SlotAbstractData;

/// The park that the record belongs to.
SceneAbstractData& GetSceneOf(const BuildingAbstractData& building);
/// In the current park. Null when the slot is empty, or there is no such slot.
BuildingAbstractData* GetBuildingOnSlot(int slotIndex);
/// Whether the type is of the slot's size.
bool FitsSlot(const BuildingAbstractData& building, const SlotAbstractData& slot);
