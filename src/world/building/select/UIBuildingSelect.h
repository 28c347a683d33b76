#pragma once

#include "shell/ui/UIWindow.h"

class BuildingSummary;
class RecyclingList;
class SlotAbstractData;

/// Shows what stands on a slot, above the attraction types that could.
class UIBuildingSelect : public UIWindow {
public:
    /// Without a slot, it fills the window again for the one that it shows.
    void InitData(const SlotAbstractData* slot = nullptr);

    Ref<BuildingSummary> summary;
    /// All that is about the placed attraction, and what an empty slot shows instead.
    Ref<Node> imageBuildingStage;
    Ref<Node> objEmpty;
    Ref<RecyclingList> scrollRect;
    Ref<Button> btnLevelUp;
    Ref<Button> btnStarUp;

protected:
    void Bind(Fields& fields) override;
    void Start() override;
    void OnClosed() override;

private:
    void RefreshList();
    void RefreshSelectBuilding();
    void OnClickLevelUp();
    void OnClickStarUp();

    const SlotAbstractData* _slot = nullptr;
};
