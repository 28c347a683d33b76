/*
 * Fills the reward window from a match row and reports how the window ended. The button and
 * `OnClosed` take separate routes, but both end in `Answer`, which passes the row to the matching
 * callback and then dispatches the close event.
 */
#include "business/date/UIPayDayReward.h"

#include "business/date/DateEvents.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/display/DisplayUtils.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/MatchConfig.h"
#include "shell/config/Translate.h"
#include "shell/ui/widgets/UIAnimationEffect.h"

template class ComponentType<UIPayDayReward>;

void UIPayDayReward::SetData(const MatchConfigData& cfg) {
    // Keeps the address and not a copy, so the row must outlive the window.
    _cfg = &cfg;
    textGold->SetText(std::to_string(cfg.reward1));
    textMoney->SetText(DisplayUtils::ToSIPrefix(cfg.reward2));
    textDesc->SetText(Tr(cfg.desc, Tr(cfg.grade)));
    imageBg->SetSprite(fmt::format(_IMAGE_BG_PATH, cfg.ID));
    imageLogo->SetSprite(fmt::format(_IMAGE_LOGO_PATH, cfg.ID));
    // IDs count from 1 and the lists from 0, so ID 3 takes element 2. A match without an entry
    // keeps the colour already set.
    if (const Color* ground = ElementAt(colotCurrencyBgs, cfg.ID - 1)) {
        imageCurrencyBg1->color = imageCurrencyBg2->color = *ground;
    }
    if (const Color* font = ElementAt(colotFonts, cfg.ID - 1)) textDesc->color = *font;
}

void UIPayDayReward::Bind(Fields& fields) {
    UIWindow::Bind(fields);
    BIND_FIELDS(fields, textGold, textMoney, textDesc, imageBg, imageLogo, imageCurrencyBg1, imageCurrencyBg2, btnGet,
                colotCurrencyBgs, colotFonts);
}

void UIPayDayReward::OnCreate() {
    btnGet->onClick.Add(this, &UIPayDayReward::OnClickGet);
}

void UIPayDayReward::OnClickGet() {
    // The answer goes to `CallClose` as a callback and is not given here at the click.
    uiEffect->CallClose({this, [this] { Answer(OnRewardCall); }});
}

void UIPayDayReward::Answer(const MatchCallback& call) {
    // Before `SetData` there is no row to hand over, so the callback is skipped, but the close
    // event still goes out.
    if (_cfg) call(*_cfg);
    Dispatch(MEvent_DateUIMatchRewardClose{});
}
