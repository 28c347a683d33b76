#pragma once

#include "business/circus/CircusEvents.h"
#include "framework/singleton/MonoSingleton.h"
#include "shell/hud/HUDEvents.h"
#include "shell/save/SaveEvents.h"
#include "world/building/BuildingEvents.h"
#include "world/citizen/CitizenEvents.h"
#include "world/scene/SceneEvents.h"

/// The runs of events that many features send, and one reusable instance of each of the most frequent events.
class CommonEventList : public MonoSingleton<CommonEventList> {
public:
    /// After a change to anything saved. The file follows within half a minute.
    static void SaveSoon();
    /// After a change to anything saved that the HUD shows.
    static void SaveSoonAndRefreshHUD();
    /// Writes the file before it returns.
    static void SaveNow();

    /// Clears every payload.
    void Init();

    MEvent_HUDRefresh hudEvt;
    MEvent_GameSaveFlush flushEvt;
    MEvent_GameSave saveEvt;
    MEvent_BuildingClicked buildingClickEvt;
    MEvent_CitizenBuildingGen clickHallGenEvt;
    MEvent_SlotEarnTip tipEvt;
    MEvent_CircusStart circusStartEvt;
    MEvent_BuildingEarnMoney circusMoneyEvt;
    MEvent_CircusEnd circusEndEvt;
    MEvent_CircusPeopleJoin peopleJoinEvt;
    MEvent_SceneOnClick onClickEvt;
    MEvent_SceneClickEmpty clickEmptyEvt;
    MEvent_CircusCurrentSceneFeverEnd feverEndEvt;
    MEvent_DayIsPass dayPassEvt;
    MEvent_BuildingClickLockSlot clickLockEvt;
    MEvent_BuildingClickUIOpen clickOpenEvt;
};
