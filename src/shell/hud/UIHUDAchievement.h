#pragma once

#include "engine/scene/Node.h"

class Button;
class Image;
class Slider;
class Text;
struct AchievementShowData;

/// The HUD's strip with the top achievement: one to claim, or else the next to work for. It hides its own node.
class UIHUDAchievement : public Component {
public:
    /// Chooses the achievement afresh.
    void Refresh();

    Ref<Text> textAchievement;
    Ref<Text> textAchievementNoGet;
    Ref<Image> imageNoAchievement;
    Ref<Button> btnGetAchieve;
    Ref<Slider> sliderAchievement;
    Ref<Image> imageAchieveReward;
    Ref<Node> objAchievementVfx;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void Update() override;

private:
    static constexpr const char* _DIAMOND_ICON_PATH = "UI/RawRes/atlas_common/common_icon_gold";
    static constexpr const char* _CASH_ICON_PATH = "UI/RawRes/atlas_common/common_icon_money";

    void Draw(const AchievementShowData& achievement);

    Ref<AchievementShowData> _currentShowAchievement;
    /// The one shown is still in progress.
    bool _isNoAchievement = false;
    double _lastAchievementProgress = 0;
};
