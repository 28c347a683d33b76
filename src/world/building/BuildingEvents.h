#pragma once

#include <string>

#include "engine/core/Object.h"
#include "framework/module/ModuleEvent.h"
#include "world/building/TimeReduceType.h"

class BuildingAbstractData;
class SlotAbstractData;
class UIBuildingFloatMoney;
struct BuildingConfigData;

// Attraction shows and earnings.

/// A show started at an attraction.
struct MEvent_CircusStart : ModuleEvent {
    SlotAbstractData* slotData = nullptr;
};

/// A visitor entered an attraction.
struct MEvent_CircusPeopleJoin : ModuleEvent {
    std::string sceneName;
};

/// A tip was earned at an attraction during a show.
struct MEvent_SlotEarnTip : ModuleEvent {
    SlotAbstractData* slot = nullptr;
    /// The visitors in the show.
    int playerCount = 0;
    /// False for an automatic tip.
    bool isClick = false;
};

/// Pays the income and repute of a show, just before `MEvent_CircusEnd`.
struct MEvent_BuildingEarnMoney : ModuleEvent {
    int slotIndex = 0;
    /// The visitors in the show.
    int playerCount = 0;
};

/// A show ended.
struct MEvent_CircusEnd : ModuleEvent {
    SlotAbstractData* slotData = nullptr;
};

/// A floating income label finished its animation.
struct MEvent_BuildingUIMoneyClose : ModuleEvent {
    Ref<UIBuildingFloatMoney> ui;
};

/// A tap on an attraction model.
struct MEvent_BuildingClicked : ModuleEvent {
    SlotAbstractData* slotData = nullptr;
    BuildingAbstractData* buildingData = nullptr;
};

/// All attraction models of the scene finished loading.
struct MEvent_BuildingLoadCompleted : ModuleEvent {};

/// An attraction's level changed; sent after the save and HUD events.
struct MEvent_BuildingLevelUp : ModuleEvent {
    int buildingIndex = 0;
};

// Slots, placement and catalogue.

/// A tap on a locked slot.
struct MEvent_BuildingClickLockSlot : ModuleEvent {};

/// The player paid to unlock a slot.
struct MEvent_BuildingSlotUnlocked : ModuleEvent {
    int slotIndex = 0;
};

/// A tap on an unlocked slot.
struct MEvent_BuildingClickUnlockSlot : ModuleEvent {
    SlotAbstractData* slotData = nullptr;
};

/// The attraction click pop-up has opened.
struct MEvent_BuildingClickUIOpen : ModuleEvent {};

/// Asks to close the attraction click pop-up.
struct MEvent_BuildingClickUIClose : ModuleEvent {};

/// The place-attraction marker over an empty slot was created.
struct MEvent_BuildingSlotNoPlaceInited : ModuleEvent {};

/// Asks to open the placement window for a slot.
struct MEvent_BuildingUISelectOpen : ModuleEvent {
    int slotIndex = 0;
};

/// The placement window has opened.
struct MEvent_BuildingUISelectOpened : ModuleEvent {};

/// Asks to place the chosen attraction type into the slot of the open placement window.
struct MEvent_BuildingUISelectTarget : ModuleEvent {
    int buildingIndex = 0;
};

/// Asks to close the placement window.
struct MEvent_BuildingUISelectClose : ModuleEvent {};

/// A slot now holds another attraction type.
struct MEvent_SlotChangeBuilding : ModuleEvent {
    int slotIndex = 0;
    int buildingIndex = 0;
};

/// Asks to open the attraction catalogue.
struct MEvent_BuildingUIBookOpen : ModuleEvent {};

/// The attraction catalogue has opened.
struct MEvent_BuildingUIBookOpened : ModuleEvent {};

/// Asks to close the attraction catalogue.
struct MEvent_BuildingUIBookClose : ModuleEvent {};

/// Asks to unlock an attraction type from the catalogue.
struct MEvent_BuildingUIBookUnlock : ModuleEvent {
    const BuildingConfigData* selectCfg = nullptr;
};

/// An attraction type was unlocked.
struct MEvent_BuildingUIBookUnlockOver : ModuleEvent {
    const BuildingConfigData* selectCfg = nullptr;
};

/// Asks to show the new-attraction pop-up.
struct MEvent_BuildingUnlockPopUp : ModuleEvent {
    const BuildingConfigData* cfg = nullptr;
};

/// The new-attraction pop-up was closed.
struct MEvent_BuildingUnlockPopUpClose : ModuleEvent {
    const BuildingConfigData* cfg = nullptr;
};

// Level-up and star-up.

/// Asks to open the level-up window of the attraction in a slot.
struct MEvent_BuildingUILevelUpOpen : ModuleEvent {
    int slotIndex = 0;
};

/// The level-up window has opened.
struct MEvent_BuildingUILevelUpOpened : ModuleEvent {};

/// Asks to buy levels of an attraction up to a target level.
struct MEvent_BuildingSendLevelUp : ModuleEvent {
    int targetLv = 0;
    BuildingAbstractData* buildingData = nullptr;
};

/// Asks to close the level-up window.
struct MEvent_BuildingUILevelUpClose : ModuleEvent {};

/// Asks to open the star-up window of the attraction in a slot.
struct MEvent_BuildingUIStarUpOpen : ModuleEvent {
    int slotIndex = 0;
};

/// Asks to start the timed star-up of an attraction.
struct MEvent_BuildingSendStarUp : ModuleEvent {
    BuildingAbstractData* buildingData = nullptr;
};

/// Asks to shorten a running star-up by an advertisement or diamonds.
struct MEvent_BuildingReduceStarUpTime : ModuleEvent {
    BuildingAbstractData* buildingData = nullptr;
    TimeReduceType reduceType = TimeReduceType::AD_First;
};

/// A star-up timer expired.
struct MEvent_BuildingStarUp : ModuleEvent {
    BuildingAbstractData* buildingData = nullptr;
};

/// A star-up has been applied.
struct MEvent_BuildingStarUpCompleted : ModuleEvent {};

/// Asks to close the star-up window.
struct MEvent_BuildingUIStarUpClose : ModuleEvent {};
