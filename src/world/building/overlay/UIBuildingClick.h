#pragma once

#include "engine/scene/Component.h"

class BuildingAbstractData;
class Button;
class StarRow;
class Text;
class UIBuildingHintLevelUp;
class UIBuildingHintStarUp;

/// The bubble of options over a tapped attraction.
class UIBuildingClick : public Component {
public:
    void SetSlotIndex(int slotIndex);
    int GetSlotIndex() const { return _slotIndex; }
    /// Shows the star row, which is otherwise hidden.
    void RefreshStar();

    Ref<Button> btnPlace;
    Ref<Button> btnPlaceInEmpty;
    Ref<Button> btnLevelUp;
    Ref<Button> btnStarUp;
    Ref<StarRow> objStar;
    /// The countdown of a running research.
    Ref<Text> textStarUpTime;
    Ref<UIBuildingHintLevelUp> redPointLevelUp;
    Ref<UIBuildingHintStarUp> redPointStarUp;

protected:
    void Bind(Fields& fields) override;
    void Update() override;

private:
    static constexpr float _UPDATE_INTERVAL = 0.5f;

    void OnClickPlace() const;
    void OnClickLevelUp() const;
    void OnClickStarUp() const;

    int _slotIndex = -1;
    /// Null for an empty slot.
    const BuildingAbstractData* _buildingData = nullptr;
    float _lastUpdateTime = -_UPDATE_INTERVAL;
};
