#pragma once

#include "world/building/TimeReduceType.h"
#include "world/building/upgrade/UIBuildingUpgradeWindow.h"

class StarRow;

/// The window in which the research of the next star is started, and then watched and shortened.
class UIBuildingStarUp : public UIBuildingUpgradeWindow {
public:
    /// "+0.5" or "-2". With `needSIP`, as an amount: "+1.2K".
    static std::string StringAddSign(double val, bool needSIP);

    /// What the stars give now, and what the next one adds.
    Ref<StarRow> topStars;
    Ref<Text> textPreviewPrice;
    Ref<Text> textPreviewRepute;
    Ref<Text> textPreviewPeople;
    Ref<Text> textPreviewTime;
    Ref<Text> textPreviewFeverTime;

    /// While no research runs.
    Ref<Node> objNoProgress;
    Ref<Text> textNeedTime;
    Ref<Button> btnDev;

    /// While one does.
    Ref<Node> objProgress;
    Ref<Text> textRemainTime;
    Ref<Button> btnAd;
    Ref<Button> btnGold;

    Ref<Button> btnLevelUp;

protected:
    void Bind(Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnClosed() override;
    void RefreshOffer() override;

private:
    static constexpr float _UPDATE_INTERVAL = 0.5f;

    void RefreshNoProgress();
    void RefreshProgress();
    void RefreshPreviewText();

    void OnClickDev();
    void OnClickAD() { RequestShortening(TimeReduceType::AD); }
    void OnClickGold() { RequestShortening(TimeReduceType::Gold); }
    void OnClickLevelUp();
    void RequestShortening(TimeReduceType reduceType);

    float _lastUpdateTime = 0;
};
