#pragma once

#include "engine/Application.h"

/// Lets the tutorial close every slot but one to taps.
class GuideBlockFilter {
public:
    static GuideBlockFilter& Instance() { return AppLocal<GuideBlockFilter>(); }

    /// True when the tap must be ignored.
    bool CheckGuideBlockSlotClick(int slotIndex) const { return _isBlockSlot && slotIndex != _blockSlotIndex; }

    /// `slotIndex` is the one that stays open.
    void SetBlockSlotClick(bool enable, int slotIndex = -1) {
        _isBlockSlot = enable;
        if (enable) _blockSlotIndex = slotIndex;
    }

private:
    bool _isBlockSlot = false;
    int _blockSlotIndex = -1;
};
