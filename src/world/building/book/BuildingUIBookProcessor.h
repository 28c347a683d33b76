/*
 * Ties the catalogue and the unlock window to module events, with each window held by a
 * PopUpWindow member that opens and closes it by its path.
 */
#pragma once

#include "framework/module/Processor.h"
#include "shell/ui/PopUpWindow.h"
#include "world/building/BuildingEvents.h"
#include "world/building/book/UIBuildingBook.h"
#include "world/building/book/UIBuildingUnlock.h"

/// Opens the catalogue, sells its attraction types in their order, and presents each new one.
class BuildingUIBookProcessor : public Processor {
protected:
    EventRoutes listenModuleEvents() override;

private:
    static constexpr const char* UI_BOOK_PATH = "UI/building/BuildingBook/BuildingBook";
    static constexpr const char* UI_UNLOCK_PATH = "UI/building/BuildingBook/UIBuildingUnlock";

    void OpenBook();
    void BuyType(const MEvent_BuildingUIBookUnlock& event);
    // Runs as the payment's callback, so the price has been paid and the order checked by then.
    void GrantType(BuildingAbstractData& building, const BuildingConfigData& cfg);
    void PresentType(const MEvent_BuildingUnlockPopUp& event);

    PopUpWindow<UIBuildingBook> _uiBook{UI_BOOK_PATH};
    // Opens without a sound of its own, because PresentType plays one.
    PopUpWindow<UIBuildingUnlock> _uiUnlock{UI_UNLOCK_PATH, PopUpWindow<UIBuildingUnlock>::Sound::None};
};
