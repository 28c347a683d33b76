#pragma once

#include <optional>

#include "world/building/upgrade/LevelLadder.h"
#include "world/building/upgrade/UIBuildingUpgradeWindow.h"

class Graphic;
class Slider;
class Toggle;
class UIEffectProgress;

/// The window in which levels are bought, by one, ten, fifty or as many as the money allows.
class UIBuildingLevelUp : public UIBuildingUpgradeWindow {
public:
    /// The one shows below the top level, the other at it.
    Ref<Node> objLevelUp;
    Ref<Node> objLevelMax;

    /// The way from the present level to the next milestone, and that one's bonuses.
    Ref<Text> textProgress;
    Ref<Text> textNextLv;
    Ref<Slider> sliderProgress;
    Ref<UIEffectProgress> effectSlider;
    Ref<Text> textPrice;
    Ref<Text> textRepute;
    Ref<Text> textAddTime;

    /// The step, and what it brings and costs.
    Ref<Toggle> toggle1;
    Ref<Toggle> toggle10;
    Ref<Toggle> toggle50;
    Ref<Toggle> toggleMax;
    Ref<Text> textPlusLv;
    Ref<Text> textNextPrice;
    Ref<Text> textNextRepute;
    Ref<Text> textCostMoney;
    /// Over the button while nothing can be bought.
    Ref<Graphic> imageMask;

    Ref<Button> btnLevelUp;
    Ref<Button> btnStarUp;

protected:
    void Bind(Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnClosed() override;
    void RefreshOffer() override;

private:
    LevelLadder GetLadder() const;
    void RefreshCurrent();
    void RefreshPreview();
    void RefreshStepStr();

    void OnClickSelectToggle(SelectOption option);
    void OnClickLevelUp();
    void OnClickStarUp();

    SelectOption _selectOption = SelectOption::One;
    LevelStep _step;
    /// The money that `_step` was worked out with.
    double _lastCash = -1;
    /// The level that the slider last showed. Empty until it has shown one.
    std::optional<int> _lastSliderLv;
};
