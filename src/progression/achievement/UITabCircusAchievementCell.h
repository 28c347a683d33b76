/*
 * Declares the list row, which pairs the widgets bound from its prefab with the record that they
 * show at the moment.
 */
#pragma once

#include "progression/achievement/AchievementShowData.h"
#include "shell/ui/widgets/LoopScroll.h"

class Button;
class Graphic;
class Image;
class Slider;
class Text;

/// One row of the achievement list.
class UITabCircusAchievementCell : public LoopScrollCell<Ref<AchievementShowData>> {
public:
    void ScrollCellContent(const Ref<AchievementShowData>& showData) override;

    Ref<Node> objCanGet;
    Ref<Text> textContent;
    Ref<Text> textGain;
    Ref<Text> textProgress;
    Ref<Slider> sliderProgress;
    Ref<Button> btnGet;
    Ref<Graphic> imageBg;
    Ref<Image> imageBuilding;
    Ref<Image> imageCurrency;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    static constexpr const char* _DIAMOND_ICON_PATH = "UI/RawRes/atlas_common/common_icon_gold_white";
    static constexpr const char* _CASH_ICON_PATH = "UI/RawRes/atlas_common/common_icon_cash";

    // Replaced whenever the row is filled. A click claims this record, so it must stay the one
    // that the widgets were painted from.
    Ref<AchievementShowData> _showData;
};
