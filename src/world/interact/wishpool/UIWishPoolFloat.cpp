/*
 * Fills the reward labels and keeps the bubble bobbing. SetMoney writes its label once per call,
 * while SetCash also remembers the amount it showed, so that Update can write the label again
 * whenever the video reward changes.
 */
#include "world/interact/wishpool/UIWishPoolFloat.h"

#include "business/cash/CashManager.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "framework/display/DisplayUtils.h"

template class ComponentType<UIWishPoolFloat>;

void UIWishPoolFloat::SetMoney(double money) {
    textMoney->SetText("+" + DisplayUtils::ToSIPrefix(money));
}

void UIWishPoolFloat::SetCash() {
    // Without a label `_rewardCash` stays empty, which also keeps Update idle.
    if (!textCash) return;
    _rewardCash = CashManager::Instance().GetADReward();
    textCash->SetText("+" + CashManager::FormatCash(*_rewardCash));
}

void UIWishPoolFloat::Bind(Fields& fields) {
    UIInteractBubble::Bind(fields);
    BIND_FIELDS(fields, textMoney, textCash, transAnimNode);
}

void UIWishPoolFloat::Start() {
    constexpr float kBobHeight = 20;
    constexpr float kBobSeconds = 0.5f;
    // Yoyo plays the half second up and then back down, so a full bob takes one second and has no
    // jump.
    Tweens::LocalMove(*transAnimNode, {0, kBobHeight, 0}, kBobSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
}

void UIWishPoolFloat::Update() {
    if (_rewardCash && *_rewardCash != CashManager::Instance().GetADReward()) SetCash();
}
