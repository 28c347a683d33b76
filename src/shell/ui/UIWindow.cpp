/*
 * Closes a window in two steps: the button or a caller starts the animation through `Close`, and
 * its end calls `OnClosed`, which by default removes the view from the pop-up layer.
 */
#include "shell/ui/UIWindow.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "shell/ui/LayerManager.h"
#include "shell/ui/widgets/UIAnimationEffect.h"
#include "shell/ui/widgets/UICloseButtonDelay.h"

void UIWindow::Close() {
    uiEffect->CallClose({this, &UIWindow::OnClosed});
}

void UIWindow::Bind(Fields& fields) {
    BIND_FIELDS(fields, btnClose);
    uiEffect = GetNode().GetComponentInChildren<UIAnimationEffect>();
    // `Close` uses the effect without a check, so a template without one is refused here.
    if (!uiEffect) fields.GetElement().Fail("needs a UIAnimationEffect on or under its node");
    if (btnClose) btnClose->onClick.Add(this, &UIWindow::Close);
}

void UIWindow::DelayCloseButton() {
    constexpr float kDelaySeconds = 3;
    // The delay component takes over the call to `Close`, so the direct handler is taken off
    // first. The window must have a `btnClose`.
    btnClose->onClick.Remove(this);
    GetNode().AddComponent<UICloseButtonDelay>()->SetButtonCall(btnClose, {this, &UIWindow::Close}, kDelaySeconds,
                                                                true);
}

void UIWindow::OnClosed() {
    LayerManager::uiContainer().RemovePopUp(GetNode());
}
