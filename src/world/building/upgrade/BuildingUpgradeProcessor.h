/*
 * Declares the handlers behind the two upgrade windows. The windows send requests as events, and
 * this class alone decides on them, takes the payment and changes the record.
 */
#pragma once

#include "framework/module/Processor.h"
#include "shell/ui/PopUpWindow.h"
#include "world/building/BuildingEvents.h"
#include "world/building/upgrade/UIBuildingLevelUp.h"
#include "world/building/upgrade/UIBuildingStarUp.h"

/// Sells levels and runs star research, for the two windows that it opens.
class BuildingUpgradeProcessor : public Processor {
protected:
    EventRoutes listenModuleEvents() override;

private:
    static constexpr const char* UI_LEVELUP_PATH = "UI/building/BuildingUpgrade/BuildingLevelUp";
    static constexpr const char* UI_STARUP_PATH = "UI/building/BuildingUpgrade/BuildingStarUp";

    void OpenLevelUp(const MEvent_BuildingUILevelUpOpen& event);
    void BuyLevels(const MEvent_BuildingSendLevelUp& event);

    void OpenStarUp(const MEvent_BuildingUIStarUpOpen& event);
    void StartResearch(const MEvent_BuildingSendStarUp& event);
    // Called right after a research has started, with its full duration in seconds for the text.
    // It changes nothing itself.
    void OfferFirstVideo(BuildingAbstractData& building, int64_t duration);
    void ShortenResearch(const MEvent_BuildingReduceStarUpTime& event);
    void FinishResearch(const MEvent_BuildingStarUp& event);

    // A research can end while either window is closed, so both are tested before they are told to
    // redraw.
    PopUpWindow<UIBuildingLevelUp> _uiLevel{UI_LEVELUP_PATH};
    PopUpWindow<UIBuildingStarUp> _uiStar{UI_STARUP_PATH};
};
