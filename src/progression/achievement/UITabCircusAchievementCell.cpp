/*
 * Draws one achievement in a row that the list reuses. Each time the list assigns a record, the
 * row keeps a reference to it and repaints its widgets from it, while the claim button is wired
 * just once, at creation.
 */
#include "progression/achievement/UITabCircusAchievementCell.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/display/DisplayUtils.h"
#include "progression/achievement/AchievementClaim.h"
#include "shell/config/AchievementConfig.h"
#include "shell/config/LocalizationConfig.h"

template class ComponentType<UITabCircusAchievementCell>;

void UITabCircusAchievementCell::Bind(Fields& fields) {
    BIND_FIELDS(fields, objCanGet, textContent, textGain, textProgress, sliderProgress, btnGet, imageBg, imageBuilding,
                imageCurrency);
}

void UITabCircusAchievementCell::OnCreate() {
    LocalizationConfig::Instance().ReplaceUIString(&GetNode());
    // The lambda reads _showData when the click comes, so this one subscription serves each record
    // that the row shows in turn.
    btnGet->onClick.Add(this, [this] { ClaimAchievement(_showData, btnGet->GetNode()); });
}

void UITabCircusAchievementCell::ScrollCellContent(const Ref<AchievementShowData>& showData) {
    using DisplayUtils::ToSIPrefix;
    _showData = showData;
    const bool isMet = showData->HasReward();
    const double progress = showData->progressCount;
    const double target = showData->progressMaxCount;
    textContent->SetText(showData->name);
    textProgress->SetText(isMet ? "" : fmt::format("({}/{})", ToSIPrefix(progress), ToSIPrefix(target)));
    // A met condition fills the bar without dividing, which covers a target of 0 with a progress
    // of 0. Otherwise 30 out of 120 gives 0.25.
    sliderProgress->SetValue(isMet ? 1 : static_cast<float>(progress / target));
    objCanGet->SetActive(isMet);
    imageBg->grey = !isMet;
    imageBuilding->grey = !isMet;

    // A row needs a record made for an achievement, since a park level's condition has no such
    // pointer to follow.
    const AchievementConfigData& row = *showData->achievementCfg;
    imageBuilding->SetSprite(row.icon.empty() ? AchievementConfig::DEFAULT_ICON : row.icon);
    textGain->SetText(ToSIPrefix(row.reward));
    if (row.style == AchievementConfig::STYLE_DIAMOND) imageCurrency->SetSprite(_DIAMOND_ICON_PATH);
    if (row.style == AchievementConfig::STYLE_CASH) imageCurrency->SetSprite(_CASH_ICON_PATH);
}
