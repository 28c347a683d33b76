#pragma once

#include "business/circus/SceneDevCellData.h"
#include "shell/ui/widgets/LoopScroll.h"
#include "world/building/TimeReduceType.h"

class Button;
class Image;
class Slider;
class Text;

/// One branch: its level and next bonus, with either the price of developing it or the countdown.
class UITabCircusDevCell : public LoopScrollCell<SceneDevCellData> {
public:
    void ScrollCellContent(const SceneDevCellData& data) override;

    Ref<Node> objNormal;
    /// Shown while a development runs.
    Ref<Node> objUpgrade;
    Ref<Text> textIntro;
    Ref<Slider> sliderProgress;
    Ref<Text> textName;
    Ref<Text> textLv;
    Ref<Text> textRemainTime;
    Ref<Button> btnUpgrade;
    Ref<Button> btnAd;
    Ref<Button> btnGold;
    Ref<Image> imageLogo;
    Ref<Image> imageGoldButton;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void Update() override;

private:
    static constexpr std::string_view _CIRCUS_DEV_ICON_PATH = "UI/RawRes/atlas_circus/circus_dev_{0}";
    static constexpr float _UPDATE_INTERVAL = 0.5f;

    int GetTopLevel() const { return static_cast<int>(_data.devCfgs.size()) - 1; }
    /// Always that of a row.
    int GetLevel() const;
    double GetEndTime() const;
    std::string Describe() const;
    /// What changes by itself: the countdown, or whether the money covers the price.
    void RefreshLiveParts();
    void RequestReduction(TimeReduceType reduceType);

    SceneDevCellData _data;
    bool _isRunning = false;
    float _lastUpdateTime = 0;
};
