/*
 * Carries a moved end time from the running task into the building's record and requests a save.
 */
#include "world/building/upgrade/BuildingStarUpTask.h"

#include "shell/boot/CommonEventList.h"

void BuildingStarUpTask::EndMovedNotify() {
    buildingData.starUpTime = endTime;
    CommonEventList::SaveSoon();
}
