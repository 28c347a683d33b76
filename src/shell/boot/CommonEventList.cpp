/*
 * Sends the common runs of save and HUD events, with the flush event ahead of the save event.
 */
#include "shell/boot/CommonEventList.h"

#include "framework/module/ModuleEventManager.h"

void CommonEventList::SaveSoon() {
    Dispatch(Instance().flushEvt);
    Dispatch(Instance().saveEvt);
}

void CommonEventList::SaveSoonAndRefreshHUD() {
    SaveSoon();
    Dispatch(Instance().hudEvt);
}

void CommonEventList::SaveNow() {
    Dispatch(MEvent_GameSaveFlushImmediately{});
    Dispatch(MEvent_GameSaveImmediately{});
}

// Assigning a fresh event drops whatever an earlier send left in it.
void CommonEventList::Init() {
    buildingClickEvt = {};
    tipEvt = {};
    circusStartEvt = {};
    circusMoneyEvt = {};
    circusEndEvt = {};
    peopleJoinEvt = {};
    onClickEvt = {};
}
