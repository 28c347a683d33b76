/*
 * Picks one achievement to show and draws it in one of two looks: a claim button with a full
 * slider, or a progress text with the slider at its share. Refresh makes the choice, Draw paints
 * it and records the progress it painted, and Update compares against that record to repaint while
 * progress moves.
 */
#include "shell/hud/UIHUDAchievement.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/achievement/AchievementClaim.h"
#include "progression/achievement/AchievementData.h"
#include "progression/achievement/AchievementManager.h"
#include "shell/config/AchievementConfig.h"

template class ComponentType<UIHUDAchievement>;

void UIHUDAchievement::Refresh() {
    // Cleared first, so that with the strip switched off, or with neither kind of achievement to
    // show, the node ends up hidden.
    _currentShowAchievement = nullptr;
    if (AchievementData::Instance().achieveShowInHUD) {
        const AchievementManager& manager = AchievementManager::Instance();
        _currentShowAchievement = manager.GetTopAchievementHasReward();
        if (!_currentShowAchievement) _currentShowAchievement = manager.GetTopAchievementNoReward();
    }
    GetNode().SetActive(static_cast<bool>(_currentShowAchievement));
    if (_currentShowAchievement) Draw(*_currentShowAchievement);
}

void UIHUDAchievement::Bind(Fields& fields) {
    BIND_FIELDS(fields, textAchievement, textAchievementNoGet, imageNoAchievement, btnGetAchieve, sliderAchievement,
                imageAchieveReward, objAchievementVfx);
}

void UIHUDAchievement::OnCreate() {
    // Reads the member at the press, so it claims the achievement on show at that moment.
    btnGetAchieve->onClick.Add(this, [this] { ClaimAchievement(_currentShowAchievement, btnGetAchieve->GetNode()); });
}

void UIHUDAchievement::Update() {
    // One that is ready to claim is not polled. Draw asks HasReward again, so an achievement that
    // gets its reward in the meantime changes to the claim look.
    if (!_currentShowAchievement || !_isNoAchievement) return;
    if (_currentShowAchievement->progressCount != _lastAchievementProgress) Draw(*_currentShowAchievement);
}

void UIHUDAchievement::Draw(const AchievementShowData& achievement) {
    const bool hasReward = achievement.HasReward();
    _isNoAchievement = !hasReward;
    _lastAchievementProgress = achievement.progressCount;

    const int style = achievement.achievementCfg->style;
    // Other styles leave the icon as it was.
    if (style == AchievementConfig::STYLE_DIAMOND) imageAchieveReward->SetSprite(_DIAMOND_ICON_PATH);
    if (style == AchievementConfig::STYLE_CASH) imageAchieveReward->SetSprite(_CASH_ICON_PATH);

    textAchievement->GetNode().SetActive(hasReward);
    btnGetAchieve->GetNode().SetActive(hasReward);
    objAchievementVfx->SetActive(hasReward);
    textAchievementNoGet->GetNode().SetActive(!hasReward);
    imageNoAchievement->GetNode().SetActive(!hasReward);
    if (hasReward) {
        textAchievement->SetText(achievement.name);
        sliderAchievement->SetValue(1);
    } else {
        // Earnings add up to fractions with a dozen decimals.
        const double progress = std::floor(achievement.progressCount);
        // The format alone would round: 99.7 of 100 would read 100/100, while the floor gives
        // 99/100. The slider takes the unrounded 0.997.
        textAchievementNoGet->SetText(
            fmt::format("{}({:.0f}/{:.0f})", achievement.name, progress, achievement.progressMaxCount));
        sliderAchievement->SetValue(static_cast<float>(achievement.progressCount / achievement.progressMaxCount));
    }
}
