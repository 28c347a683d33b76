#pragma once

#include "framework/module/Processor.h"

class SlotAbstractData;
struct MEvent_SceneOnClick;
struct MEvent_SlotChangeBuilding;

/// Answers taps on the slots, sells the locked ones, and swaps the model of one that gets another attraction.
class BuildingSlotProcessor : public Processor {
public:
    /// It grows with the number of slots of that size that are unlocked already.
    static double GetUnlockCost(const SlotAbstractData& slotData);

protected:
    EventRoutes listenModuleEvents() override;

private:
    void HandleTap(const MEvent_SceneOnClick& event);
    void OfferSlot(SlotAbstractData& slot);
    void SwapModel(const MEvent_SlotChangeBuilding& event);
};
