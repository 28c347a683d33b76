#pragma once

#include <vector>

#include "framework/module/Processor.h"
#include "world/building/BuildingCurrency.h"
#include "world/building/BuildingEvents.h"

/// Credits what shows and tips earn, and shows it over the slot.
class BuildingMoneyProcessor : public Processor {
protected:
    EventRoutes listenModuleEvents() override;

private:
    void CreditShow(const MEvent_BuildingEarnMoney& event);
    void CreditTip(const MEvent_SlotEarnTip& event);
    /// Counts one more tap on the slot, and draws whether its tip is doubled.
    bool RollCriticalTip(int slotIndex);
    void ResetTapRun(const MEvent_CircusStart& event);

    void ShowLabel(BuildingCurrency currency, double amount, int slotIndex);
    void RecycleLabel(const MEvent_BuildingUIMoneyClose& event);
    void ShowCoins(int slotIndex);

    /// The labels that float now.
    std::vector<Ref<UIBuildingFloatMoney>> _uiMoneyList;
    /// The slot of the last tapped tip, and how many were tapped there in a row during this show.
    int _lastClickTipIndex = -1;
    int _tipClickTimes = 0;
};
