/*
 * Fills in the offer window and forwards its two buttons to callbacks set by the opener.
 */
#include "world/interact/salesman/UIInteractReward.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/display/DisplayUtils.h"

template class ComponentType<UIInteractReward>;

void UIInteractReward::SetReward(double reward) {
    textReward->SetText(DisplayUtils::ToSIPrefix(reward));
}

void UIInteractReward::Bind(Fields& fields) {
    // This override replaces the base version, so the window's own fields need the explicit call.
    UIWindow::Bind(fields);
    BIND_FIELDS(fields, textTitle, textContent, textReward, btnCancel, btnAD);
}

void UIInteractReward::OnCreate() {
    btnAD->onClick.Add(this, [this] { clickCallback(); });
    btnCancel->onClick.Add(this, [this] { cancelCallback(); });
}
