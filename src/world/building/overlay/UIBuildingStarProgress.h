#pragma once

#include "engine/scene/Component.h"

class StarRow;
class UIModelBlind;

/// The stars of a slot's attraction, at the slot's foot. It shows nothing for an empty slot.
class UIBuildingStarProgress : public Component {
public:
    void SetSlotIndex(int slotIndex);
    int GetSlotIndex() const { return _slotIndex; }
    void RefreshStar();

    Ref<StarRow> objStar;
    Ref<UIModelBlind> modelBlind;

protected:
    void Bind(Fields& fields) override;

private:
    int _slotIndex = -1;
};
