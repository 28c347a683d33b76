/*
 * Binds the cheat panel's buttons to their fields and gives them no click handlers.
 */
#include "shell/hud/UICheat.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"

template class ComponentType<UICheat>;

void UICheat::Bind(Fields& fields) {
    // The override replaces the base's Bind, so the window's own fields need this call.
    UIWindow::Bind(fields);
    BIND_FIELDS(fields, btnCheatRepute, btnCheatReputeX100, btnCheatReputeZero);
    BIND_FIELDS(fields, btnCheatMoney, btnCheatMoneyX100, btnCheatMoneyZero);
    BIND_FIELDS(fields, btnCheatGold, btnCheatGoldX100, btnCheatGoldZero, btnCheatCash, btnCheatCashZero);
    BIND_FIELDS(fields, btnLevelUp, btnLevelDown, btnTimeX1, btnTimeX10, btnTimeMinus, btnHideUI);
}
