#pragma once

#include <string>
#include <string_view>

#include "shell/ui/UIWindow.h"

class BuildingAbstractData;
class BuildingSummary;
class Image;
class Text;

/// Base of the level-up and star-up windows. They decide nothing: they send requests to the upgrade processor, which
/// carries them out and refreshes the window.
class UIBuildingUpgradeWindow : public UIWindow {
public:
    void InitData(BuildingAbstractData& buildingData, int slotIndex);
    /// Does nothing before `InitData`.
    void RefreshUI();

    Ref<BuildingSummary> summary;
    Ref<Text> textBuildingName;
    Ref<Image> imageCurBuilding;
    Ref<Button> btnReplace;

protected:
    /// Marks up what an upgrade adds, to follow the present value.
    static std::string AsGain(std::string_view text);

    void Bind(Fields& fields) override;
    /// Redraws all that lies below the summary.
    virtual void RefreshOffer() = 0;
    /// Of the attraction's park.
    double GetMoney() const;

    BuildingAbstractData* _buildingData = nullptr;
    int _slotIndex = -1;

private:
    void OnClickReplace();
};
